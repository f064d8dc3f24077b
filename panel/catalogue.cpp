/*
 * Reads a gettext catalogue, either from a compiled file or from NUL-ended pairs, into one map
 * from key to translation. A compiled file starts with a magic word at byte 0, the entry count at
 * 8, and the offsets of the originals' and translations' tables at 12 and 16. Each table entry is
 * two words, a length and then an offset. The map sits behind a shared pointer, so copies of a
 * Catalogue and each Words it hands out share one map.
 */
#include "panel/catalogue.h"

#include <cstdint>
#include <optional>

namespace velnor::panel {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// kMagic with its bytes reversed: what a file written in the other byte order reads as.
constexpr std::uint32_t kMagicSwapped = 0xde120495;

// The compiled file's words, written in the byte order of the machine that wrote it.
class CompiledFile {
 public:
  explicit CompiledFile(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> word(std::size_t at) const {
    // Checking `at > size` first keeps `size - at` from wrapping round; the second test rejects a
    // word that would run past the end.
    if (at > bytes_.size() || bytes_.size() - at < 4) {
      return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Unswapped, byte 3 is taken first, so the bytes "de 12 04 95" read as 0x950412de. Swapped,
      // byte 0 is taken first.
      const auto byte = static_cast<std::uint8_t>(bytes_[at + (swapped_ ? i : 3 - i)]);
      value = value << 8 | byte;
    }
    return value;
  }

  bool readMagic() {
    const std::optional<std::uint32_t> magic = word(0);
    // A file too short to hold a word gives nullopt here, which matches neither magic, so it is
    // refused.
    swapped_ = magic == kMagicSwapped;
    return magic == kMagic || swapped_;
  }

  // The text that entry `index` of the table at `table` points to.
  std::optional<std::string_view> text(std::uint32_t table, std::uint32_t index) const {
    // Worked in size_t, so a large index or table offset cannot wrap 32-bit arithmetic.
    const std::size_t at = table + std::size_t{8} * index;
    const std::optional<std::uint32_t> length = word(at);
    const std::optional<std::uint32_t> offset = word(at + 4);
    // Subtracting instead of adding `offset + length` keeps a huge length from wrapping past the
    // bounds check.
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) {
      return std::nullopt;
    }
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

}  // namespace

Catalogue Catalogue::FromCompiled(std::string_view bytes) {
  CompiledFile file(bytes);
  Catalogue catalogue;
  if (!file.readMagic()) {
    return catalogue;
  }
  const std::optional<std::uint32_t> count = file.word(8);
  const std::optional<std::uint32_t> originals = file.word(12);
  const std::optional<std::uint32_t> translations = file.word(16);
  if (!count || !originals || !translations) {
    return catalogue;
  }
  for (std::uint32_t index = 0; index < *count; ++index) {
    const std::optional<std::string_view> key = file.text(*originals, index);
    const std::optional<std::string_view> translation = file.text(*translations, index);
    if (!key || !translation) {
      // One bad entry throws away every entry read so far; the result is empty rather than partly
      // read.
      return Catalogue();
    }
    // The empty key holds the catalogue's header, no translation.
    if (!key->empty() && !translation->empty()) {
      // Empty translations are left out, so words() falls back to the English. On a duplicate key,
      // emplace keeps the first entry.
      catalogue.entries_->emplace(*key, *translation);
    }
  }
  return catalogue;
}

Catalogue Catalogue::FromPairs(std::string_view pairs) {
  Catalogue catalogue;
  while (!pairs.empty()) {
    const std::size_t keyEnd = pairs.find('\0');
    const std::size_t end =
        keyEnd == std::string_view::npos ? keyEnd : pairs.find('\0', keyEnd + 1);
    // A key with no NUL-ended translation after it stops the read; pairs read up to that point are
    // kept.
    if (end == std::string_view::npos) {
      break;
    }
    const std::string_view translation = pairs.substr(keyEnd + 1, end - keyEnd - 1);
    if (!translation.empty()) {
      catalogue.entries_->emplace(pairs.substr(0, keyEnd), translation);
    }
    pairs.remove_prefix(end + 1);
  }
  return catalogue;
}

std::string Catalogue::KeyOf(std::string_view context, std::string_view english) {
  return std::string(context) + '\x04' + std::string(english);
}

Words Catalogue::words() const {
  // The lambda holds its own copy of the shared pointer, so the Words it returns stay usable after
  // this Catalogue is destroyed.
  return [entries = entries_](std::string_view context, std::string_view english) {
    const auto found = entries->find(KeyOf(context, english));
    return found == entries->end() ? std::string(english) : found->second;
  };
}

}  // namespace velnor::panel
