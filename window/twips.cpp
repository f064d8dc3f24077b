/*
 * Converts twips to pixels at a layout scale, rounding each coordinate to the nearest pixel.
 */
#include "window/twips.h"

#include <cmath>

namespace velnor::layout {

int ToPixels(int twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

QRect ToPixels(const TwipRect& rect, double scale) {
  const int left = ToPixels(rect.left, scale);
  const int top = ToPixels(rect.top, scale);
  // Right and bottom are rounded from left plus width, not from the width: at scale 1, left 7 and
  // width 15 give 0 to 1.
  const int right = ToPixels(rect.left + rect.width, scale);
  const int bottom = ToPixels(rect.top + rect.height, scale);
  return QRect(left, top, right - left, bottom - top);
}

QPoint ToPixels(int x, int y, double scale) {
  return QPoint(ToPixels(x, scale), ToPixels(y, scale));
}

}  // namespace velnor::layout
