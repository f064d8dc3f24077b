#pragma once

#include <QPoint>
#include <QRect>

#include "panel/control_table.h"

// Twips to device-independent pixels: 15 twips to the pixel, times the layout scale. Each edge is
// rounded on its own, so controls that meet in twips still meet in pixels.
namespace velnor::layout {

int ToPixels(int twips, double scale);
QRect ToPixels(const TwipRect& rect, double scale);
QPoint ToPixels(int x, int y, double scale);

}  // namespace velnor::layout
