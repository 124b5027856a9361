/*
 * Paints push buttons and group boxes from plain values, the rectangle, text, font and look, and
 * keeps nothing between calls. Both work from back to front: face and frame first, then the bevel
 * or the gap in the etched line, and the text over them. PaintBevel() also decides where a
 * button's text goes, so the pressed look moves the text and its focus mark together.
 */
#include "platform/qt/controls/classic_control_faces.h"

#include <QFontMetrics>

#include "platform/qt/painting/classic_edges.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/win_types.h"

namespace {

constexpr int ShadowWidth = 2;
// Where a group box's caption starts, and the dialog colour's margin around it.
constexpr int CaptionIndent = 8;
constexpr int CaptionMargin = 2;
constexpr int TextFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

QColor Colour(int index) { return ColorOf(SystemColor(index)); }

// Highlight and shadow inside the frame; returns the area left for the text.
QRect PaintBevel(QPainter& painter, const QRect& inside, bool pressed) {
  // Both looks leave an area of the same size. For an inside of 20 by 10, the raised one starts at
  // (1, 1) and the pressed one at (2, 2), each 17 by 7, so the text moves by a pixel without being
  // laid out differently.
  const QColor shadow = Colour(COLOR_BTNSHADOW);
  if (pressed) {
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), 1), shadow);
    painter.fillRect(QRect(inside.left(), inside.top(), 1, inside.height()), shadow);
    return inside.adjusted(2, 2, -1, -1);
  }
  const QColor highlight = Colour(COLOR_BTNHIGHLIGHT);
  // The highlight stops a pixel short and the shadow lines start a pixel late, so the top right
  // and bottom left corners, where light meets shadow, keep the face colour.
  painter.fillRect(QRect(inside.left(), inside.top(), inside.width() - 1, 1), highlight);
  painter.fillRect(QRect(inside.left(), inside.top(), 1, inside.height() - 1), highlight);
  for (int ring = 0; ring < ShadowWidth; ++ring) {
    const QRect r = inside.adjusted(ring, ring, -ring, -ring);
    painter.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), shadow);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), shadow);
  }
  return inside.adjusted(1, 1, -ShadowWidth, -ShadowWidth);
}

}  // namespace

void PaintPushButton(QPainter& painter, const QRect& button, const PushButtonLook& look,
                     const QString& text, const QFont& font) {
  const int frame = ButtonFrameWidth(look.Default);
  const QRect inside = button.adjusted(frame, frame, -frame, -frame);
  painter.fillRect(inside, Colour(COLOR_BTNFACE));
  PaintButtonFrame(painter, button, look.Default, Colour(COLOR_WINDOWFRAME));
  // An inside under 4 pixels either way has no room for the bevel; such a button ends as face and
  // frame, without text.
  if (inside.width() < 2 * ShadowWidth || inside.height() < 2 * ShadowWidth) return;
  const QRect content = PaintBevel(painter, inside, look.Pressed);
  painter.setFont(font);
  painter.setPen(Colour(COLOR_BTNTEXT));
  painter.drawText(content, TextFlags, text);
  if (look.Focused && !text.isEmpty()) {
    // Cutting the mark to the content keeps it off the bevel when the text is wider than the
    // button.
    const QRect shown = QFontMetrics(font).boundingRect(content, TextFlags, text);
    PaintDottedFrame(painter, shown.adjusted(-2, -1, 2, 1) & content, Colour(COLOR_BTNTEXT));
  }
}

void PaintGroupBox(QPainter& painter, const QRect& box, const QString& caption, const QFont& font) {
  const QFontMetrics metrics(font);
  // With a font height of 14 the line runs 7 pixels below the box's top, and the frame reaches
  // from there to the box's bottom.
  const int lineY = box.top() + metrics.height() / 2;
  PaintEtchedFrame(painter, QRect(QPoint(box.left(), lineY), box.bottomRight()),
                   Colour(COLOR_BTNSHADOW), Colour(COLOR_BTNHIGHLIGHT));
  // ClassicGroupBox also passes an empty caption when the repaint misses the caption's band. The
  // unbroken line drawn here then lies in that band, outside the repainted region, and the caption
  // on screen survives.
  if (caption.isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QRect area(box.left() + CaptionIndent, box.top(), box.width() - 2 * CaptionIndent,
                   metrics.height());
  const QRect shown = metrics.boundingRect(area, flags, caption) & area;
  // This erases the etched line behind the caption, so it has to come after the frame and before
  // the text.
  painter.fillRect(shown.adjusted(-CaptionMargin, 0, CaptionMargin, 0), Colour(COLOR_BTNFACE));
  painter.setFont(font);
  painter.setPen(Colour(COLOR_WINDOWTEXT));
  painter.drawText(area, flags, caption);
}
