#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "panel/words.h"

namespace velnor::panel {

// One language's words, as gettext compiles a catalogue (.mo): each English text in its context,
// with its translation.
class Catalogue {
 public:
  Catalogue() = default;

  // The catalogue in a compiled file's bytes; empty where they are not one.
  static Catalogue FromCompiled(std::string_view bytes);
  // The catalogue in pairs of texts, each ended by a NUL: a key, then its translation. A key is the
  // context, the byte 0x04, and the English, as a compiled catalogue keeps it.
  static Catalogue FromPairs(std::string_view pairs);

  // The key of an English text in its context.
  static std::string KeyOf(std::string_view context, std::string_view english);

  // Looks each text up in this catalogue; the English, where it has no translation.
  Words words() const;
  const std::map<std::string, std::string, std::less<>>& entries() const { return *entries_; }

 private:
  std::shared_ptr<std::map<std::string, std::string, std::less<>>> entries_ =
      std::make_shared<std::map<std::string, std::string, std::less<>>>();
};

}  // namespace velnor::panel
