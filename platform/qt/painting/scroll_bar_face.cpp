/*
 * Paints a scroll bar from the rectangles that the widget's style reports for its parts. The two
 * track halves come first, then the arrow buttons, and the thumb last, if there is a range to
 * scroll. Colours come from the option's palette, and the pressed look from its active sub-control
 * and state, so the caller must fill in the option beforehand.
 */
#include "platform/qt/painting/scroll_bar_face.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/qt/dialog_library/dialog_library_look.h"

namespace {

enum class Pointing { Up, Down, Left, Right };

QRect PartRect(const QStyleOptionSlider& option, const QWidget& bar, QStyle::SubControl part) {
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

bool IsPressed(const QStyleOptionSlider& option, QStyle::SubControl part) {
  // Both tests are needed: activeSubControls tells which part is meant, and State_Sunken that it
  // is held down.
  return (option.activeSubControls & part) != 0 && (option.state & QStyle::State_Sunken) != 0;
}

// A button face: raised with a light and a dark edge, or flat with a dark
// frame while it is held down.
void PaintButton(QPainter& painter, const QRect& rect, const QPalette& palette, bool pressed) {
  painter.fillRect(rect, palette.color(QPalette::Button));
  if (pressed)
    DrawChiselledEdge(painter, rect, 1, palette.color(QPalette::Dark),
                      palette.color(QPalette::Dark));
  else
    DrawChiselledEdge(painter, rect, 1, palette.color(QPalette::Light),
                      palette.color(QPalette::Shadow));
}

// A filled triangle of rows one pixel apart, 1, 3, 5 ... pixels long,
// centred in the button; a pressed button shows it one pixel down and right.
void PaintArrow(QPainter& painter, const QRect& button, Pointing direction, const QColor& color,
                bool pressed) {
  // A 16 by 16 button gets 4 rows, at offsets -2 to 1 from the centre. The outer max keeps one
  // row, a single pixel, on buttons less than 4 pixels across.
  const int rows = std::max(1, std::min(button.width(), button.height()) / 4);
  const QPoint centre = button.center() + (pressed ? QPoint(1, 1) : QPoint(0, 0));
  for (int i = 0; i < rows; ++i) {
    const bool widening = direction == Pointing::Up || direction == Pointing::Left;
    // Rows run from top to bottom or from left to right, so an arrow pointing up or left starts at
    // its tip. With 4 rows half goes 0, 1, 2, 3 there, and 3, 2, 1, 0 for down and right.
    const int half = widening ? i : rows - 1 - i;
    const int offset = i - rows / 2;  // from the centre along the arrow's axis
    const bool vertical = direction == Pointing::Up || direction == Pointing::Down;
    // The length 2 * half + 1 is odd, which leaves the same number of pixels on either side of the
    // centre line.
    const QRect row = vertical ? QRect(centre.x() - half, centre.y() + offset, 2 * half + 1, 1)
                               : QRect(centre.x() + offset, centre.y() - half, 1, 2 * half + 1);
    painter.fillRect(row, color);
  }
}

void PaintLineButton(QPainter& painter, const QStyleOptionSlider& option, const QWidget& bar,
                     QStyle::SubControl part, Pointing direction) {
  const QRect rect = PartRect(option, bar, part);
  // A part for which the style gives no room is left out, arrow included; without this PaintArrow
  // would still draw its minimum of one pixel.
  if (rect.isEmpty()) return;
  const bool pressed = IsPressed(option, part);
  const bool enabled = (option.state & QStyle::State_Enabled) != 0;
  PaintButton(painter, rect, option.palette, pressed);
  PaintArrow(
      painter, rect, direction,
      option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
      pressed);
}

void PaintTrack(QPainter& painter, const QStyleOptionSlider& option, const QWidget& bar,
                QStyle::SubControl part) {
  const QRect rect = PartRect(option, bar, part);
  if (rect.isEmpty()) return;
  painter.fillRect(
      rect, option.palette.color(IsPressed(option, part) ? QPalette::Dark : QPalette::Midlight));
}

}  // namespace

void PaintScrollBarFace(QPainter& painter, const QStyleOptionSlider& option, const QWidget& bar) {
  const bool vertical = option.orientation == Qt::Vertical;
  PaintTrack(painter, option, bar, QStyle::SC_ScrollBarSubPage);
  PaintTrack(painter, option, bar, QStyle::SC_ScrollBarAddPage);
  PaintLineButton(painter, option, bar, QStyle::SC_ScrollBarSubLine,
                  vertical ? Pointing::Up : Pointing::Left);
  PaintLineButton(painter, option, bar, QStyle::SC_ScrollBarAddLine,
                  vertical ? Pointing::Down : Pointing::Right);
  // With maximum equal to minimum there is nothing to scroll, and the bar shows no thumb.
  if (option.maximum > option.minimum) {
    const QRect thumb = PartRect(option, bar, QStyle::SC_ScrollBarSlider);
    // The thumb is drawn raised even while it is dragged.
    if (!thumb.isEmpty()) PaintButton(painter, thumb, option.palette, false);
  }
}
