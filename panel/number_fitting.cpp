#include "panel/number_fitting.h"

#include <cstddef>

#include "calc/number_text.h"

namespace velnor::fitting {
namespace {

// Whether a cut at `at` would split a character's UTF-8 bytes.
bool InsideCharacter(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
  do {
    ++at;
  } while (InsideCharacter(text, at));
  return at;
}

}  // namespace

std::string Cut(std::string_view text, const std::function<bool(std::string_view shown)>& fits) {
  const std::size_t exponentAt = ExponentAt(text);
  const std::string_view start = text.substr(0, exponentAt);
  const std::string_view exponent = text.substr(exponentAt);
  if (start.empty()) {
    return std::string(text);
  }
  const auto shown = [&](std::size_t kept) {
    std::string cut(start.substr(0, kept));
    cut += kEllipsis;
    cut += exponent;
    return cut;
  };
  // The longest start known to fit (or the first character), and the shortest known not to.
  std::size_t fitting = NextCharacter(start, 0);
  std::size_t tooLong = start.size() + 1;
  for (;;) {
    std::size_t middle = fitting + (tooLong - fitting) / 2;
    while (middle > fitting && InsideCharacter(start, middle)) {
      --middle;
    }
    if (middle == fitting) {
      middle = NextCharacter(start, fitting);
      if (middle >= tooLong) {
        break;
      }
    }
    (fits(shown(middle)) ? fitting : tooLong) = middle;
  }
  return shown(fitting);
}

}  // namespace velnor::fitting
