#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

// Tables of named cases: each row of a TEST_P table is a test of its own, run alone with
// `--gtest_filter='*/<name>'` or `ctest -R <name>`, and reported alone.
namespace velnor::checks {

// The name a row carries in its `name` field: letters, digits and '_' alone, as GoogleTest
// requires of a parameter's name.
struct RowName {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// A name for a row whose text is its identity, such as a number as typed: its letters and digits
// kept, the rest spelt out, so that two texts give two names.
inline std::string TextName(std::string_view text) {
  std::string name;
  const auto word = [&name](std::string_view spelt) {
    if (!name.empty() && name.back() != '_') {
      name += '_';
    }
    name += spelt;
    name += '_';
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      name += static_cast<char>(c);
      continue;
    }
    switch (c) {
      case ' ':
        word("blank");
        continue;
      case '.':
        word("point");
        continue;
      case ',':
        word("comma");
        continue;
      case '-':
        word("minus");
        continue;
      case '+':
        word("plus");
        continue;
      case '%':
        word("percent");
        continue;
      case '/':
        word("slash");
        continue;
      case '\'':
        word("apostrophe");
        continue;
      default:
        break;
    }
    char spelt[16];
    if (c < 0x80) {
      std::snprintf(spelt, sizeof spelt, "x%02X", static_cast<unsigned>(c));
    } else {
      // A UTF-8 sequence: its code point, as U+ writes it.
      const int length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
      unsigned point = length == 1 ? c : c & (0x7fu >> length);
      for (int more = 1; more < length && at + 1 < text.size(); ++more) {
        point = point << 6 | (static_cast<unsigned char>(text[++at]) & 0x3fu);
      }
      std::snprintf(spelt, sizeof spelt, "U%04X", point);
    }
    word(spelt);
  }
  while (!name.empty() && name.back() == '_') {
    name.pop_back();
  }
  return name.empty() ? "empty" : name;
}

}  // namespace velnor::checks
