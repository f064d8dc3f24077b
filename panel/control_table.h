#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/form_fields.h"

// The calculator's window as drawn: every control and every line of the schematic, in twips
// (1440 to the inch, 15 to the pixel at 96 dots per inch), positions within the client area.
namespace velnor::layout {

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr int kClientWidth = 7545;
inline constexpr int kClientHeight = 5115;
inline constexpr std::string_view kCaption = "Velnor Calculator";
inline constexpr std::string_view kWindowName = "Velnor";

enum class ControlKind { ValueBox, CommandButton, TextLabel, Picture };
enum class Alignment { Left, Centre };

// Every control, in the order of the table below. Value boxes are also addressed by their `Box`,
// buttons by their `Command`.
enum class ControlId : std::size_t {
  Z0,
  dB,
  R2,
  R1,
  R3,
  Loss,
  Zin,  // value boxes
  Solve,
  SolveMine,  // command buttons
  Label1,
  Label7,
  Input,
  Label4,
  Output,
  Label5,
  Label6,
  Label2,
  Label3,  // labels
  Image1,  // the banner
};
enum class Command { Solve, SolveMine };

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

// A tab index of kNoTab: the control takes no part in the tab order.
inline constexpr int kNoTab = -1;

// One control: where it is, what it shows, and what a screen reader says of it. A box's spoken
// name begins with the caption shown beside it, so that it can be found, and spoken to, by the
// words on the screen; the rest tells the two boxes captioned "R1" apart. `called` is what a
// failure report calls a box in a sentence.
struct Control {
  ControlId id;
  std::string_view name;  // the widget's objectName
  ControlKind kind;
  TwipRect rect;
  std::string_view text;
  Alignment alignment;
  int tabIndex;
  std::string_view spokenName = {};
  std::string_view description = {};
  std::string_view called = {};
  std::optional<ControlId> standsBy = {};  // for a label: the box it names
};

// The rows are data: each field named, those a control does not have left out.
inline constexpr std::array<Control, 19> kControls = [] {
  using enum ControlId;
  using enum ControlKind;
  using enum Alignment;
  return std::array<Control, 19>{{
      {.id = Z0,
       .name = "Z0",
       .kind = ValueBox,
       .rect = {2760, 240, 615, 285},
       .text = "50",
       .alignment = Centre,
       .tabIndex = 7,
       .spokenName = "System Impedance (Ohms)",
       .description =
           "The impedance of the source and of the load between which the pad sits, in ohms.",
       .called = "System Impedance (Ohms)"},
      {.id = dB,
       .name = "dB",
       .kind = ValueBox,
       .rect = {5520, 240, 495, 285},
       .text = "3",
       .alignment = Centre,
       .tabIndex = 16,
       .spokenName = "Desired Attenuation (dB)",
       .description = "The attenuation the pad is designed for, at most 40 dB.",
       .called = "Desired Attenuation (dB)"},
      {.id = R2,
       .name = "R2",
       .kind = ValueBox,
       .rect = {3000, 960, 855, 285},
       .text = "18",
       .alignment = Centre,
       .tabIndex = 1,
       .spokenName = "R2, series resistor",
       .description = "The resistor in series from input to output, in ohms.",
       .called = "R2"},
      {.id = R1,
       .name = "R1",
       .kind = ValueBox,
       .rect = {2280, 1560, 975, 495},
       .text = "300",
       .alignment = Centre,
       .tabIndex = 2,
       .spokenName = "R1, input shunt resistor",
       .description = "The resistor from the input to ground, in ohms.",
       .called = "R1 on the input side"},
      {.id = R3,
       .name = "R3",
       .kind = ValueBox,
       .rect = {3600, 1560, 975, 495},
       .text = "300",
       .alignment = Centre,
       .tabIndex = 3,
       .spokenName = "R1, output shunt resistor",
       .description = "The resistor from the output to ground, in ohms; equal to the input one in "
                      "a symmetric pad.",
       .called = "R1 on the output side"},
      {.id = Loss,
       .name = "Loss",
       .kind = ValueBox,
       .rect = {5760, 3000, 975, 285},
       .text = "",
       .alignment = Left,
       .tabIndex = 10,
       .spokenName = "Loss in dB, level ratio",
       .description = "The output level relative to the input; negative for a pad that attenuates.",
       .called = "Loss in dB"},
      {.id = Zin,
       .name = "Zin",
       .kind = ValueBox,
       .rect = {5760, 3480, 975, 285},
       .text = "",
       .alignment = Left,
       .tabIndex = 11,
       .spokenName = "Input Z, input impedance",
       .description = "The impedance at the input, in ohms, with the output terminated by the "
                      "system impedance.",
       .called = "Input Z"},
      {.id = Solve,
       .name = "Solve",
       .kind = CommandButton,
       .rect = {1080, 3000, 1815, 735},
       .text = "Solve for Exact Values",
       .alignment = Centre,
       .tabIndex = 0,
       .spokenName = "Solve for Exact Values",
       .description =
           "Designs the matched pad for the system impedance and the desired attenuation."},
      {.id = SolveMine,
       .name = "SolveMine",
       .kind = CommandButton,
       .rect = {3000, 3000, 1815, 735},
       .text = "Solve for MY values of R1  and R2",
       .alignment = Centre,
       .tabIndex = 17,
       .spokenName = "Solve for MY values of R1 and R2",
       .description =
           "Analyses the resistor values in the boxes: input impedance and level ratio."},
      // Labels; the one by the output shunt reads "R1" too, as in a symmetric pad.
      {.id = Label1,
       .name = "Label1",
       .kind = TextLabel,
       .rect = {840, 240, 1935, 255},
       .text = "System Impedance (Ohms)",
       .alignment = Left,
       .tabIndex = 6,
       .standsBy = Z0},
      {.id = Label7,
       .name = "Label7",
       .kind = TextLabel,
       .rect = {3720, 240, 1815, 255},
       .text = "Desired Attenuation (dB)",
       .alignment = Left,
       .tabIndex = 15,
       .standsBy = dB},
      {.id = Input,
       .name = "Input",
       .kind = TextLabel,
       .rect = {840, 960, 495, 255},
       .text = "Input",
       .alignment = Left,
       .tabIndex = 4},
      {.id = Label4,
       .name = "Label4",
       .kind = TextLabel,
       .rect = {3360, 720, 375, 255},
       .text = "R2",
       .alignment = Left,
       .tabIndex = 12,
       .standsBy = R2},
      {.id = Output,
       .name = "Output",
       .kind = TextLabel,
       .rect = {5640, 960, 615, 255},
       .text = "Output",
       .alignment = Left,
       .tabIndex = 5},
      {.id = Label5,
       .name = "Label5",
       .kind = TextLabel,
       .rect = {2040, 1680, 255, 255},
       .text = "R1",
       .alignment = Left,
       .tabIndex = 13,
       .standsBy = R1},
      {.id = Label6,
       .name = "Label6",
       .kind = TextLabel,
       .rect = {4680, 1680, 255, 255},
       .text = "R1",
       .alignment = Left,
       .tabIndex = 14,
       .standsBy = R3},
      {.id = Label2,
       .name = "Label2",
       .kind = TextLabel,
       .rect = {4920, 3000, 855, 255},
       .text = "Loss in dB",
       .alignment = Left,
       .tabIndex = 8,
       .standsBy = Loss},
      {.id = Label3,
       .name = "Label3",
       .kind = TextLabel,
       .rect = {5040, 3480, 735, 255},
       .text = "Input Z",
       .alignment = Left,
       .tabIndex = 9,
       .standsBy = Zin},
      // The banner along the bottom.
      {.id = Image1,
       .name = "Image1",
       .kind = Picture,
       .rect = {360, 4200, 6690, 870},
       .text = "",
       .alignment = Left,
       .tabIndex = kNoTab,
       .spokenName = "Velnor Calculator banner",
       .description = "A resistive pi-network attenuator."},
  }};
}();

// The table's rows stand in the order of their ids.
static_assert([] {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (static_cast<std::size_t>(kControls[i].id) != i) {
      return false;
    }
  }
  return true;
}());

constexpr const Control& Row(ControlId id) {
  return kControls[static_cast<std::size_t>(id)];
}

constexpr ControlId ControlOf(Box box) {
  using enum ControlId;
  switch (box) {
    case Box::dB:
      return dB;
    case Box::Z0:
      return Z0;
    case Box::R1:
      return R1;
    case Box::R2:
      return R2;
    case Box::R3:
      return R3;
    case Box::Zin:
      return Zin;
    case Box::Loss:
      return Loss;
  }
  return ControlId::Z0;
}

constexpr ControlId ControlOf(Command command) {
  return command == Command::Solve ? ControlId::Solve : ControlId::SolveMine;
}

constexpr const Control& Row(Box box) {
  return Row(ControlOf(box));
}

// The caption of the label beside a box, as the screen shows it.
constexpr std::string_view CaptionBeside(Box box) {
  for (const Control& row : kControls) {
    if (row.standsBy == ControlOf(box)) {
      return row.text;
    }
  }
  return {};
}

// The box a value box's id stands for; nothing for other controls.
constexpr std::optional<Box> BoxOf(ControlId id) {
  for (Box box : kAllBoxes) {
    if (ControlOf(box) == id) {
      return box;
    }
  }
  return std::nullopt;
}

constexpr std::size_t IndexOf(Box box) {
  return static_cast<std::size_t>(box);
}

constexpr std::size_t IndexOf(Command command) {
  return static_cast<std::size_t>(command);
}

constexpr Command CommandOf(ControlId id) {
  return id == ControlId::Solve ? Command::Solve : Command::SolveMine;
}

// The banner picture's natural size, in pixels.
inline constexpr int kBannerWidth = 446;
inline constexpr int kBannerHeight = 58;

struct Line {
  std::string_view name;
  int x1;
  int y1;
  int x2;
  int y2;
  int widthPixels;
};

// The schematic: conductors 2 pixels wide, ground symbols 1 pixel.
inline constexpr std::array<Line, 14> kLines{{
    {"Line1", 1320, 1080, 3120, 1080, 2},  // top conductor from the input to under R2
    {"Line2", 3720, 1080, 5400, 1080, 2},  // from under R2 to the output
    {"Line3", 2760, 1080, 2760, 1560, 2},  // down to R1
    {"Line4", 4080, 1080, 4080, 1560, 2},  // down to R3
    {"Line5", 2760, 2040, 2760, 2640, 2},  // from R1 to ground
    {"Line6", 4080, 2040, 4080, 2640, 2},  // from R3 to ground
    {"Line7", 3000, 2640, 2520, 2640, 1},  // ground bar under R1
    {"Line8", 4320, 2640, 3840, 2640, 1},  // ground bar under R3
    {"Line9", 2520, 2640, 2400, 2760, 1},  // ground hatches
    {"Line10", 2760, 2640, 2640, 2760, 1},
    {"Line11", 3000, 2640, 2880, 2760, 1},
    {"Line12", 3840, 2640, 3720, 2760, 1},
    {"Line13", 4080, 2640, 3960, 2760, 1},
    {"Line14", 4320, 2640, 4200, 2760, 1},
}};

// The same controls arranged for a phone, where the window scaled to the screen's width would
// leave its text a few pixels high: the settings above the schematic, which spans the width, the
// buttons full width below it, then the results and the banner. In the same twips, of the CSS
// pixel of the narrowest phone (320 wide, less the page's margins); the page scales them up to
// wider ones as it scales the window's. Only the page uses it; the tab order, words and boxes
// stay the window's.
namespace phone {

inline constexpr int kClientWidth = 4560;
inline constexpr int kClientHeight = 7620;

// Text at the phone's own reading size, in CSS pixels at the narrowest phone: boxes and buttons
// as a phone's forms have them, captions a little smaller, and given two lines so a long caption
// wraps rather than shrinks.
inline constexpr int kTextPixels = 16;
inline constexpr int kCaptionPixels = 14;
inline constexpr int kCaptionLinePixels = 18;
// The smallest a finger hits surely, in CSS pixels, for what the arrangement does not place.
inline constexpr int kTouchPixels = 44;

struct Place {
  ControlId id;
  TwipRect rect;
};

// Where each control sits, in the order of the window's table.
inline constexpr std::array<Place, kControls.size()> kPlaces = [] {
  using enum ControlId;
  return std::array<Place, kControls.size()>{{
      {.id = Z0, .rect = {0, 570, 2220, 660}},
      {.id = dB, .rect = {2340, 570, 2220, 660}},
      {.id = R2, .rect = {1530, 1740, 1500, 660}},
      {.id = R1, .rect = {450, 2640, 1500, 660}},
      {.id = R3, .rect = {2610, 2640, 1500, 660}},
      {.id = Loss, .rect = {0, 6180, 2220, 660}},
      {.id = Zin, .rect = {2340, 6180, 2220, 660}},
      {.id = Solve, .rect = {0, 3990, 4560, 780}},
      {.id = SolveMine, .rect = {0, 4890, 4560, 780}},
      {.id = Label1, .rect = {0, 0, 2220, 540}},
      {.id = Label7, .rect = {2340, 0, 2220, 540}},
      {.id = Input, .rect = {0, 1740, 1200, 270}},
      {.id = Label4, .rect = {2100, 1440, 600, 270}},
      {.id = Output, .rect = {3420, 1740, 1140, 270}},
      {.id = Label5, .rect = {0, 2835, 420, 270}},
      {.id = Label6, .rect = {4170, 2835, 390, 270}},
      {.id = Label2, .rect = {0, 5880, 2220, 270}},
      {.id = Label3, .rect = {2340, 5880, 2220, 270}},
      {.id = Image1, .rect = {0, 7020, 4560, 600}},
  }};
}();

static_assert([] {
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    if (static_cast<std::size_t>(kPlaces[i].id) != i) {
      return false;
    }
  }
  return true;
}());

constexpr const TwipRect& PlaceOf(ControlId id) {
  return kPlaces[static_cast<std::size_t>(id)].rect;
}

// The schematic across the width: the conductor from input to output behind R2, the two shunts
// down to their ground symbols.
inline constexpr std::array<Line, 14> kLines{{
    {"Line1", 0, 2070, 1530, 2070, 2},     // the conductor from the input to R2
    {"Line2", 3030, 2070, 4560, 2070, 2},  // from R2 to the output
    {"Line3", 1200, 2070, 1200, 2640, 2},  // down to R1
    {"Line4", 3360, 2070, 3360, 2640, 2},  // down to R3
    {"Line5", 1200, 3300, 1200, 3660, 2},  // from R1 to ground
    {"Line6", 3360, 3300, 3360, 3660, 2},  // from R3 to ground
    {"Line7", 960, 3660, 1440, 3660, 1},   // ground bar under R1
    {"Line8", 3120, 3660, 3600, 3660, 1},  // ground bar under R3
    {"Line9", 960, 3660, 840, 3780, 1},    // ground hatches
    {"Line10", 1200, 3660, 1080, 3780, 1},
    {"Line11", 1440, 3660, 1320, 3780, 1},
    {"Line12", 3120, 3660, 3000, 3780, 1},
    {"Line13", 3360, 3660, 3240, 3780, 1},
    {"Line14", 3600, 3660, 3480, 3780, 1},
}};

}  // namespace phone

}  // namespace velnor::layout
