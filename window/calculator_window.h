#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "calc/form_fields.h"
#include "panel/control_table.h"

class QLabel;

namespace velnor {

class Banner;
class ValueBox;
class WindowFormFields;
class WrappingButton;

// The calculator's one window: the pi-network schematic with the value boxes on it, the two
// buttons that run the design and the analysis, and the banner. Laid out from the control table.
class CalculatorWindow : public QWidget {
 public:
  explicit CalculatorWindow(QWidget* parent = nullptr);
  ~CalculatorWindow() override;

  // Pixels per 15 twips: 1 where the application font is small enough for the drawing as it
  // stands, larger where captions would otherwise be clipped.
  double layoutScale() const { return scale_; }

  // Whether at `scale` every label's caption fits its label, every button's caption its button on
  // at most two lines, and every box's text its box, in the application's font.
  bool captionsFitAt(double scale) const;

  // Lays the window out at `scale`; where the captions do not fit at it, in a smaller font.
  void setLayoutScale(double scale);

  FormFields& formFields();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void createControls();
  double fittingScale() const;
  // The largest scale at which the window, with its frame, fits the screen's available area.
  double largestScaleOnScreen() const;
  void chainTabOrder();  // and focus the first control in it
  void runCalculation(layout::Command command);
  // Tells a screen reader the results of a calculation, once.
  void announce(layout::Command command, const QString& results);
  QWidget* control(layout::ControlId id) const;

  // The controls, each typed as what it is, and all of them by id for laying out.
  std::array<ValueBox*, kAllBoxes.size()> boxes_{};         // by Box
  std::array<WrappingButton*, 2> buttons_{};                // by Command
  std::array<QLabel*, layout::kControls.size()> labels_{};  // by id; labels only
  Banner* banner_ = nullptr;
  std::array<QWidget*, layout::kControls.size()> controls_{};  // by id
  std::unique_ptr<WindowFormFields> fields_;
  double scale_ = 1.0;
};

}  // namespace velnor
