#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small JSON writer for the files the page writer writes: values are JSON text already, built
// by these functions, so every string in them is escaped once.
namespace velnor::json {

// `text` as a JSON string: quoted, with the quotation mark, the backslash and control characters
// escaped, and '<', so that a string written into a page's script never ends it. Other
// characters, UTF-8 included, are written as they are.
inline std::string String(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '<':
        out += "\\u003c";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

using Members = std::vector<std::pair<std::string_view, std::string>>;

namespace detail {

// Items between `open` and `close`: on one line, or one to a line indented below `depth`.
inline std::string Block(char open, const std::vector<std::string>& items, char close, int depth,
                         bool oneLine) {
  std::string out(1, open);
  const std::string inner(oneLine ? 1 : 2 * (depth + 1), ' ');
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += (i == 0 ? (oneLine ? " " : "\n") : (oneLine ? ", " : ",\n"));
    out += oneLine ? "" : inner;
    out += items[i];
  }
  out += oneLine ? std::string(" ") : "\n" + std::string(2 * depth, ' ');
  return out + close;
}

}  // namespace detail

// An object whose members are laid out one to a line, at nesting `depth`; or on one line.
inline std::string Object(const Members& members, int depth, bool oneLine = false) {
  std::vector<std::string> items;
  for (const auto& [name, value] : members) {
    items.push_back(String(name) + ": " + value);
  }
  return detail::Block('{', items, '}', depth, oneLine);
}

// An array of values, one to a line, at nesting `depth`.
inline std::string Array(const std::vector<std::string>& values, int depth) {
  return detail::Block('[', values, ']', depth, false);
}

}  // namespace velnor::json
