#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_scan.h"

// Exact arithmetic on the decimals a user typed, as an oracle for the analysis: integers of any
// size, and the question whether the network's input is open. Written apart from the calculations,
// which use doubles, so that a test never takes their word.
namespace velnor::checks {

// An integer of any size: a sign and base-10^9 limbs, least significant first, none for 0.
class BigInteger {
 public:
  // The integer that the decimal digits write.
  static BigInteger FromDigits(std::string_view digits, bool negative) {
    BigInteger number;
    for (std::size_t end = digits.size(); end > 0;) {
      const std::size_t begin = end >= 9 ? end - 9 : 0;
      std::uint32_t limb = 0;
      for (char digit : digits.substr(begin, end - begin)) {
        limb = limb * 10 + static_cast<std::uint32_t>(digit - '0');
      }
      number.limbs_.push_back(limb);
      end = begin;
    }
    number.Trim();
    number.negative_ = negative && !number.IsZero();
    return number;
  }

  bool IsZero() const { return limbs_.empty(); }

  friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    BigInteger product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.limbs_.size() || carry != 0; ++j) {
        std::uint64_t sum = product.limbs_[i + j] + carry;
        if (j < b.limbs_.size()) {
          sum += std::uint64_t{a.limbs_[i]} * b.limbs_[j];
        }
        product.limbs_[i + j] = static_cast<std::uint32_t>(sum % kBase);
        carry = sum / kBase;
      }
    }
    product.Trim();
    product.negative_ = !product.IsZero() && a.negative_ != b.negative_;
    return product;
  }

  friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ == b.negative_) {
      BigInteger sum = AddMagnitudes(a, b);
      sum.negative_ = a.negative_ && !sum.IsZero();
      return sum;
    }
    // Opposite signs: the larger magnitude less the smaller, with the larger's sign.
    const bool aLarger = CompareMagnitudes(a, b) >= 0;
    BigInteger difference = aLarger ? SubtractMagnitudes(a, b) : SubtractMagnitudes(b, a);
    difference.negative_ = !difference.IsZero() && (aLarger ? a.negative_ : b.negative_);
    return difference;
  }

 private:
  static constexpr std::uint64_t kBase = 1'000'000'000;

  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
      limbs_.pop_back();
    }
  }

  static int CompareMagnitudes(const BigInteger& a, const BigInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) {
        return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
      }
    }
    return 0;
  }

  static BigInteger AddMagnitudes(const BigInteger& a, const BigInteger& b) {
    BigInteger sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()) || carry != 0; ++i) {
      std::uint64_t limb = carry;
      limb += i < a.limbs_.size() ? a.limbs_[i] : 0;
      limb += i < b.limbs_.size() ? b.limbs_[i] : 0;
      sum.limbs_.push_back(static_cast<std::uint32_t>(limb % kBase));
      carry = limb / kBase;
    }
    sum.Trim();
    return sum;
  }

  // |larger| − |smaller|, the first not smaller than the second.
  static BigInteger SubtractMagnitudes(const BigInteger& larger, const BigInteger& smaller) {
    BigInteger difference;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < larger.limbs_.size(); ++i) {
      std::int64_t limb = std::int64_t{larger.limbs_[i]} - borrow -
                          (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
      borrow = limb < 0 ? 1 : 0;
      difference.limbs_.push_back(static_cast<std::uint32_t>(limb + borrow * std::int64_t{kBase}));
    }
    difference.Trim();
    return difference;
  }

  bool negative_ = false;
  std::vector<std::uint32_t> limbs_;
};

// The four typed values of an analysis, as the boxes' texts write them; a text with no digit is 0.
struct TypedNetwork {
  std::string_view inputShunt, series, outputShunt, impedance;
};

// Whether the exact input impedance is infinite: the input shunt cancels the rest of the network,
// whose admittances sum to 0. With the output branch Z0 R3 / (Z0 + R3), that is
// (R1 + R2)(Z0 + R3) + Z0 R3 = 0, where Z0 + R3 is not 0. `asRead` holds the double each read
// gave, in the same order: a decimal too small for a double reads as 0, and so counts as 0 here.
inline bool InputIsOpen(const TypedNetwork& typed, char decimalMark,
                        const std::array<double, 4>& asRead) {
  const std::array<std::string_view, 4> texts{typed.inputShunt, typed.series, typed.outputShunt,
                                              typed.impedance};
  std::array<scan::Number, 4> numbers;
  std::int64_t smallest = 0;
  bool any = false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    numbers[i] = scan::ScanLeading(texts[i], decimalMark);
    if (numbers[i].kind != scan::Number::Kind::Found || asRead[i] == 0.0) {
      numbers[i] = scan::Number{};  // 0
      continue;
    }
    smallest = any ? std::min(smallest, numbers[i].exponent) : numbers[i].exponent;
    any = true;
  }
  // Each value as an integer in units of the smallest exponent's power of ten.
  std::array<BigInteger, 4> scaled;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string digits = numbers[i].digits.empty() ? "0" : numbers[i].digits;
    if (!numbers[i].digits.empty()) {
      digits.append(static_cast<std::size_t>(numbers[i].exponent - smallest), '0');
    }
    scaled[i] = BigInteger::FromDigits(digits, numbers[i].negative);
  }
  const auto& [r1, r2, r3, z0] = scaled;
  const BigInteger loadSide = z0 + r3;
  return !loadSide.IsZero() && ((r1 + r2) * loadSide + z0 * r3).IsZero();
}

}  // namespace velnor::checks
