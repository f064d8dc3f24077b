#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velnor {

// The seven value boxes of the calculator: every input and result is the text of one of them.
enum class Box { dB, Z0, R1, R2, R3, Zin, Loss };

inline constexpr std::array<Box, 7> kAllBoxes{Box::dB, Box::Z0,  Box::R1,  Box::R2,
                                              Box::R3, Box::Zin, Box::Loss};

// The three resistor boxes take a unit or a parts-list line after the number; the others want the
// number alone.
constexpr bool IsResistor(Box box) {
  return box == Box::R1 || box == Box::R2 || box == Box::R3;
}

// The box's control name, as the window and the failure report call it.
std::string_view BoxName(Box box) noexcept;

// Access to the texts of the value boxes. A write replaces the text at once, so a later read in
// the same calculation sees it.
class FormFields {
 public:
  virtual ~FormFields() = default;
  virtual std::string read(Box box) const = 0;
  virtual void write(Box box, std::string_view text) = 0;
  // The user's decimal mark, '.' or ',': every box is read and written with it.
  virtual char decimalMark() const { return '.'; }
};

// Seven texts held in memory, for running the calculations without a window.
class MemoryFormFields final : public FormFields {
 public:
  MemoryFormFields() = default;
  MemoryFormFields(std::initializer_list<std::pair<Box, std::string_view>> texts);

  std::string read(Box box) const override;
  void write(Box box, std::string_view text) override;
  char decimalMark() const override { return decimalMark_; }
  void setDecimalMark(char mark) { decimalMark_ = mark; }

 private:
  std::array<std::string, kAllBoxes.size()> texts_;
  char decimalMark_ = '.';
};

}  // namespace velnor
