#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velnor::web {

// `text` as a JSON string, quotes included: quotes, backslashes and control characters escaped,
// the rest (UTF-8) as it is.
inline std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + '"';
}

}  // namespace velnor::web
