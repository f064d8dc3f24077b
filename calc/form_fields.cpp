/*
 * Names each box for the window and the report, and keeps seven box texts in memory, indexed by
 * each box's enum value.
 */
#include "calc/form_fields.h"

namespace velnor {

std::string_view BoxName(Box box) noexcept {
  switch (box) {
    case Box::dB:
      return "dB";
    case Box::Z0:
      return "Z0";
    case Box::R1:
      return "R1";
    case Box::R2:
      return "R2";
    case Box::R3:
      return "R3";
    case Box::Zin:
      return "Zin";
    case Box::Loss:
      return "Loss";
  }
  return "?";
}

// A later pair for the same box replaces an earlier one; boxes not listed stay empty.
MemoryFormFields::MemoryFormFields(std::initializer_list<std::pair<Box, std::string_view>> texts) {
  for (const auto& [box, text] : texts) {
    write(box, text);
  }
}

// Returns a copy, so a later write leaves the returned text unchanged.
std::string MemoryFormFields::read(Box box) const {
  return texts_[static_cast<std::size_t>(box)];
}

void MemoryFormFields::write(Box box, std::string_view text) {
  texts_[static_cast<std::size_t>(box)] = text;
}

}  // namespace velnor
