#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/attenuator.h"

// What a calculation may leave in the boxes, whatever the user typed: checked the same way for
// the in-memory boxes, the window's boxes and the fuzzers' random texts.
namespace velnor::checks {

using BoxSnapshot = std::array<std::string, kAllBoxes.size()>;

inline BoxSnapshot Snapshot(const FormFields& fields) {
  BoxSnapshot texts;
  for (Box box : kAllBoxes) {
    texts[static_cast<std::size_t>(box)] = fields.read(box);
  }
  return texts;
}

inline bool IsFiniteNumberText(const std::string& text, char mark = '.') {
  if (text.find_first_of("nNiI") != std::string::npos) {
    return false;  // no nan or inf, in any case
  }
  try {
    return std::isfinite(StrictNumber(text, mark));
  } catch (const CalcError&) {
    return false;
  }
}

// Whether the number text, written with the decimal mark `decimalMark`, shows at most two places.
inline bool HasAtMostTwoPlaces(const std::string& text, char decimalMark = '.') {
  const std::size_t mark = text.find(decimalMark == ',' ? ',' : '.');
  const std::size_t exponent = text.find('e');
  if (exponent != std::string::npos) {
    const int power = std::stoi(text.substr(exponent + 1));
    const std::size_t fraction = mark == std::string::npos ? 0 : exponent - mark - 1;
    return static_cast<int>(fraction) - power <= 2;
  }
  return mark == std::string::npos || text.size() - mark - 1 <= 2;
}

// Texts a person may type or paste into any box.
inline std::vector<std::string> HostileTexts() {
  return {
      std::string(32767, '9'),
      "0." + std::string(32765, '0'),
      std::string(32767, 'x'),
      "\xe0\xa5\xab\xe0\xa5\xa6",      // Devanagari digits five zero
      "\xe2\x80\x8f\xd9\xa5\xd9\xa0",  // right-to-left mark, Arabic-Indic five zero
      "\xe2\x80\xae"
      "05",                      // right-to-left override before digits
      "50\xe2\x80\xaf\xce\xa9",  // narrow no-break space and an ohm sign
      "\x01\x02\x1b[2J",
      std::string("5\0"
                  "0",
                  3),  // a NUL inside a number
      "1e999",
      "-1e999",
      "-0",
      "nan",
      "-inf",
      "\t \t",
      "1e-999",
      "1" + std::string(400, '0') + "k",
      "1 000" + std::string(32000, ' ') + "k",
      "1" + std::string(10000, ',') + "5",
      "1" +
          [] {
            std::string groups;
            for (int i = 0; i < 8000; ++i) {
              groups += ",000";
            }
            return groups;
          }() +
          ".5",
      "\xe2\x88\x92",  // the minus sign alone
      "\xe2\x88",      // a minus sign cut short
      "4k\xc2",        // a micro sign cut short
  };
}

// The first broken rule, or nothing when every box holds what the calculation may leave there.
// `failed`: whether the calculation ended with a failure; `mark`: the decimal mark of the boxes.
inline std::optional<std::string> BrokenRule(bool design, const BoxSnapshot& before,
                                             const BoxSnapshot& after, bool failed,
                                             char mark = '.') {
  auto at = [](const BoxSnapshot& texts, Box box) -> const std::string& {
    return texts[static_cast<std::size_t>(box)];
  };
  auto changed = [&](Box box) { return at(before, box) != at(after, box); };
  for (Box box : kAllBoxes) {
    if (changed(box) && !IsFiniteNumberText(at(after, box), mark)) {
      return std::string(BoxName(box)) + " holds \"" + at(after, box) + "\"";
    }
  }
  if (design) {
    for (Box box : {Box::Z0, Box::Zin, Box::Loss}) {
      if (changed(box)) {
        return std::string("the design changed ") + std::string(BoxName(box));
      }
    }
    if (changed(Box::dB) &&
        (at(after, Box::dB) != "40" || !(StrictNumber(at(before, Box::dB), mark) > 40))) {
      return "dB changed other than by the 40 dB limit";
    }
    if (failed) {
      // Only the unrounded shunt value may have been written before a failure.
      if (changed(Box::R2) || changed(Box::R3)) {
        return "a failed design changed R2 or R3";
      }
      return std::nullopt;
    }
    if (at(after, Box::R3) != at(after, Box::R1)) {
      return "R3 differs from R1 after a design";
    }
    if (!HasAtMostTwoPlaces(at(after, Box::R1), mark) ||
        !HasAtMostTwoPlaces(at(after, Box::R2), mark)) {
      return "a designed value shows more than two places";
    }
    return std::nullopt;
  }
  for (Box box : {Box::dB, Box::Z0, Box::R1, Box::R2, Box::R3}) {
    if (changed(box)) {
      return std::string("the analysis changed ") + std::string(BoxName(box));
    }
  }
  if (failed) {
    if (changed(Box::Loss)) {
      return "a failed analysis changed Loss";
    }
    return std::nullopt;
  }
  if (!HasAtMostTwoPlaces(at(after, Box::Zin), mark) ||
      !HasAtMostTwoPlaces(at(after, Box::Loss), mark)) {
    return "an analysed value shows more than two places";
  }
  return std::nullopt;
}

}  // namespace velnor::checks
