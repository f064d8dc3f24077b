#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "calc/attenuator.h"

namespace velnor::checks {

// The window's texts when it opens.
inline MemoryFormFields InitialTexts() {
  return {{Box::dB, "3"},   {Box::Z0, "50"}, {Box::R1, "300"}, {Box::R2, "18"},
          {Box::R3, "300"}, {Box::Zin, ""},  {Box::Loss, ""}};
}

// How a calculation ended: normally, or with a failure kind and the box its explanation sends the
// user to.
struct Ending {
  std::optional<CalcFailure> failure;
  std::optional<Box> box;
  bool operator==(const Ending&) const = default;
};

inline constexpr Ending kCompleted{};
inline constexpr Ending Failed(CalcFailure kind) {
  return {kind, std::nullopt};
}
inline constexpr Ending Failed(CalcFailure kind, Box box) {
  return {kind, box};
}

inline Ending Run(void (*calculation)(FormFields&), FormFields& fields) {
  try {
    calculation(fields);
  } catch (const CalcError& error) {
    return {error.kind(), Explain(error, fields).box};
  }
  return kCompleted;
}

inline std::string Describe(const Ending& ending) {
  if (!ending.failure) {
    return "completed";
  }
  std::string text = FailureText(*ending.failure);
  if (ending.box) {
    text += " in ";
    text += BoxName(*ending.box);
  }
  return text;
}

inline void PrintTo(const Ending& ending, std::ostream* out) {
  *out << Describe(ending);
}

// All seven boxes, compared in one go so a failure shows every text.
inline void ExpectTexts(const FormFields& fields, const MemoryFormFields& expected,
                        const std::string& name) {
  for (Box box : kAllBoxes) {
    EXPECT_EQ(fields.read(box), expected.read(box)) << name << ": box " << BoxName(box);
  }
}

}  // namespace velnor::checks
