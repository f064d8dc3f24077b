#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/form_fields.h"

namespace velnor {

class ValueBox;

// The calculations' access to the window's value boxes. A read is the box's current text, or what
// the calculation wrote into it; a write replaces the text at once for the calculation, and the
// box shows it when the calculation ends (showWritten()), so that the desktop and screen readers
// see each box change once, to the rounded value, not to each step on the way.
class WindowFormFields final : public FormFields {
 public:
  explicit WindowFormFields(const std::array<ValueBox*, kAllBoxes.size()>& boxes);

  std::string read(Box box) const override;
  void write(Box box, std::string_view text) override;
  // The system locale's decimal mark where it is ',' or '.', else '.'.
  char decimalMark() const override { return decimalMark_; }

  // Puts what the calculation wrote into the boxes.
  void showWritten();
  ValueBox* boxEdit(Box box) const;

 private:
  std::array<ValueBox*, kAllBoxes.size()> boxes_;
  std::array<std::optional<std::string>, kAllBoxes.size()> written_;
  char decimalMark_;
};

}  // namespace velnor
