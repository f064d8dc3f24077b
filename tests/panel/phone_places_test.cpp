/*
 * Checks the phone arrangement's tables against fixed rules: every placed control lies inside the
 * client area and overlaps no other, every value box and command button is at least kTouchPixels
 * on each side, and each schematic line ends at the middle of a named edge of its resistor's box.
 * Places are in twips, so pixel sizes go through Twips. Right and Bottom give the far edges that
 * both the bounds checks and the overlap checks use.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "panel/control_table.h"

namespace velnor::layout::phone {
namespace {

// Converts pixels to twips. The cast keeps the product an int, so it compares directly with a
// rect's width and height.
constexpr int Twips(int pixels) {
  return pixels * static_cast<int>(kTwipsPerPixel);
}

// One past the last twip: a rect at left 100 with width 50 ends at 150, where a neighbour may
// start without overlapping.
constexpr int Right(const TwipRect& rect) {
  return rect.left + rect.width;
}

constexpr int Bottom(const TwipRect& rect) {
  return rect.top + rect.height;
}

TEST(PhonePlaces, EveryControlOnTheScreenAndClearOfTheOthers) {
  for (const Place& place : kPlaces) {
    const TwipRect& at = place.rect;
    const std::string_view name = Row(place.id).name;
    EXPECT_GE(at.left, 0) << name;
    EXPECT_GE(at.top, 0) << name;
    EXPECT_LE(Right(at), kClientWidth) << name;
    EXPECT_LE(Bottom(at), kClientHeight) << name;
    for (const Place& other : kPlaces) {
      const TwipRect& by = other.rect;
      // Two rects are apart when one ends at or before the other starts on either axis, so a rect
      // ending at 150 and one starting at 150 count as apart.
      const bool apart = Right(at) <= by.left || Right(by) <= at.left || Bottom(at) <= by.top ||
                         Bottom(by) <= at.top;
      // Each place is also paired with itself, which the address test excuses; every other pair is
      // checked in both orders.
      EXPECT_TRUE(&place == &other || apart) << name << " over " << Row(other.id).name;
    }
  }
}

// A finger presses a box or a button surely where it is 44 pixels each way, on the narrowest
// phone, where the arrangement is drawn at its own size.
TEST(PhonePlaces, BoxesAndButtonsTakeAFinger) {
  for (const Place& place : kPlaces) {
    const ControlKind kind = Row(place.id).kind;
    if (kind == ControlKind::ValueBox || kind == ControlKind::CommandButton) {
      EXPECT_GE(place.rect.width, Twips(kTouchPixels)) << Row(place.id).name;
      EXPECT_GE(place.rect.height, Twips(kTouchPixels)) << Row(place.id).name;
    }
  }
}

enum class Edge { Left, Right, Top, Bottom };

// A conductor of the schematic and where it meets a resistor's box: the middle of that edge.
struct Meeting {
  const char* name;
  std::string_view line;
  bool atItsEnd;  // (x2, y2) rather than (x1, y1)
  ControlId resistor;
  Edge edge;
};

class SchematicTest : public testing::TestWithParam<Meeting> {};

TEST_P(SchematicTest, MeetsTheResistorItLeadsTo) {
  const Meeting& meeting = GetParam();
  const Line* line = nullptr;
  // Every line is scanned and the last match kept; a name that matches none leaves null, and the
  // ASSERT stops the case.
  for (const Line& each : kLines) {
    if (each.name == meeting.line) {
      line = &each;
    }
  }
  ASSERT_NE(line, nullptr);
  const TwipRect& box = PlaceOf(meeting.resistor);
  // Halves round down: a box of width 61 at left 0 has its middle at 30, which the line must hit
  // exactly.
  const int middleX = box.left + box.width / 2;
  const int middleY = box.top + box.height / 2;
  const auto [x, y] =
      meeting.atItsEnd ? std::pair(line->x2, line->y2) : std::pair(line->x1, line->y1);
  switch (meeting.edge) {
    case Edge::Left:
      EXPECT_EQ(x, box.left);
      EXPECT_EQ(y, middleY);
      break;
    case Edge::Right:
      EXPECT_EQ(x, Right(box));
      EXPECT_EQ(y, middleY);
      break;
    case Edge::Top:
      EXPECT_EQ(x, middleX);
      EXPECT_EQ(y, box.top);
      break;
    case Edge::Bottom:
      EXPECT_EQ(x, middleX);
      EXPECT_EQ(y, Bottom(box));
      break;
  }
}

// Six meetings, one for each of Line1 to Line6: two lines meet R2's side edges, and the other four
// meet the tops and bottoms of R1 and R3.
INSTANTIATE_TEST_SUITE_P(
    PhoneSchematic, SchematicTest,
    testing::Values(Meeting{"InputToR2", "Line1", true, ControlId::R2, Edge::Left},
                    Meeting{"R2ToOutput", "Line2", false, ControlId::R2, Edge::Right},
                    Meeting{"DownToR1", "Line3", true, ControlId::R1, Edge::Top},
                    Meeting{"DownToR3", "Line4", true, ControlId::R3, Edge::Top},
                    Meeting{"R1ToGround", "Line5", false, ControlId::R1, Edge::Bottom},
                    Meeting{"R3ToGround", "Line6", false, ControlId::R3, Edge::Bottom}),
    [](const testing::TestParamInfo<Meeting>& info) { return info.param.name; });

}  // namespace
}  // namespace velnor::layout::phone
