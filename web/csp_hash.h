// The Content-Security-Policy source that lets one inline script or style sheet in a page, and no
// other: its SHA-256, in base64, as 'sha256-...'. The page carries its scripts and styles inline,
// so that no file has to be read before the calculator can start.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velnor::web {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

std::string Base64(const std::uint8_t* bytes, std::size_t size);

// "'sha256-<base64 of the text's SHA-256>'", for the policy's script-src or style-src.
std::string HashSource(std::string_view text);

}  // namespace velnor::web
