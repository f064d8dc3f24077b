#pragma once

#include <array>
#include <string_view>

#include "panel/control_table.h"

// The banner's drawing, in the picture's own units (kBannerWidth × kBannerHeight), scaled to its
// control: a pi pad (a series resistor on the top conductor, a shunt to ground at each end) beside
// the product's name and what it is for.
namespace velnor::banner {

struct Point {
  double x;
  double y;
};
struct Rect {
  double left;
  double top;
  double width;
  double height;
};
struct Text {
  std::string_view text;
  Rect rect;
  double pixelSize;
};

inline constexpr Rect kFrame{0.5, 0.5, layout::kBannerWidth - 1.0, layout::kBannerHeight - 1.0};
inline constexpr double kFrameRadius = 5;
inline constexpr double kInkWidth = 1.6;

inline constexpr std::array<Point, 2> kConductor{{{14, 15}, {104, 15}}};
inline constexpr double kTerminalRadius = 2;  // a small ring at each end of the conductor
// The shunts hang from the conductor to a ground symbol at kGroundY.
inline constexpr std::array<double, 2> kShuntsAt{34, 84};
inline constexpr double kGroundY = 41;
inline constexpr Rect ShuntBody(double x) {
  return {x - 4, 21, 8, 14};
}
inline constexpr Rect kSeriesBody{50, 11, 18, 8};
// A ground symbol: three bars, each narrower, below the point it hangs from.
struct Bar {
  double halfWidth;
  double below;
};
inline constexpr std::array<Bar, 3> kGroundBars{{{5, 0}, {3, 2.5}, {1, 5}}};

inline constexpr Text kTitle{layout::kCaption, {124, 6, 310, 28}, 21};
inline constexpr Text kSubtitle{
    "Resistive \u03c0-attenuator design and analysis", {125, 34, 310, 16}, 11};

}  // namespace velnor::banner
