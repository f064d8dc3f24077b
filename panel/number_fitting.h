#pragma once

#include <functional>
#include <string>
#include <string_view>

// How a value box shows a number wider than itself, on the desktop and on the page alike: whole,
// in a smaller font, down to the smallest legible size; past that, cut, keeping its start and its
// exponent with an ellipsis between, so that it never reads as another number. The box itself
// keeps the whole text, which screen readers read and the tooltip shows.
namespace velnor::fitting {

// Below this size a digit is no longer read at a glance, in pixels of 1/96 inch (CSS pixels on the
// page). Nine rather than eight: the page cannot see how much ink a decimal mark gets, and at eight
// pixels a sans-serif font's '.' and ',' may fade to a grey speck ("173717792763.22" read as two
// numbers); at nine they hold in the fonts both front ends use. The desktop, which can measure the
// mark, may stop above it.
inline constexpr int kSmallestLegiblePixels = 9;

// The sign that a cut number goes on: U+2026, in UTF-8.
inline constexpr std::string_view kEllipsis = "\u2026";

// Where the page's script finds an exponent: ExponentAt (calc/number_text.h) as a JavaScript
// regular expression, for the page fits its boxes before its module has loaded. Its index, where
// it matches after the first character, is ExponentAt's.
inline constexpr std::string_view kExponentPattern = "[eE][+-]?[0-9]+$";

// What a box shows of `text` (UTF-8) where even the smallest size is too wide: the longest start,
// at least one character, that `fits` beside an ellipsis and the exponent. Found by halving, so a
// pasted megabyte is measured some twenty times, not a million.
std::string Cut(std::string_view text, const std::function<bool(std::string_view shown)>& fits);

}  // namespace velnor::fitting
