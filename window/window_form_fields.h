#pragma once

#include <QLineEdit>
#include <array>

#include "calc/form_fields.h"

namespace velnor {

// The calculations' access to the window's value boxes: a read is the box's current text, a
// write replaces it at once.
class WindowFormFields final : public FormFields {
 public:
  explicit WindowFormFields(const std::array<QLineEdit*, kAllBoxes.size()>& boxes);

  std::string read(Box box) const override;
  void write(Box box, std::string_view text) override;
  // The system locale's decimal mark where it is ',' or '.', else '.'.
  char decimalMark() const override { return decimalMark_; }
  QLineEdit* boxEdit(Box box) const;

 private:
  std::array<QLineEdit*, kAllBoxes.size()> boxes_;
  char decimalMark_;
};

}  // namespace velnor
