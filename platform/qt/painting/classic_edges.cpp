/*
 * Builds each frame from filled rectangles one pixel thick, in the painter's coordinates, without
 * touching its pen or brush.
 */
#include "platform/qt/painting/classic_edges.h"

namespace {

// The outline of the rectangle, one pixel wide.
void PaintOutline(QPainter& painter, const QRect& r, const QColor& color) {
  // QRect's right() and bottom() are the last column and row inside it, so all four strips stay
  // within r.
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

}  // namespace

int ButtonFrameWidth(bool defaultButton) { return defaultButton ? 2 : 1; }

void PaintButtonFrame(QPainter& painter, const QRect& b, bool defaultButton, const QColor& color) {
  // Below 3 pixels, a side has nothing left between the two corners it omits.
  if (b.width() < 3 || b.height() < 3) return;
  painter.fillRect(QRect(QPoint(b.left() + 1, b.top()), QPoint(b.right() - 1, b.top())), color);
  painter.fillRect(QRect(QPoint(b.left() + 1, b.bottom()), QPoint(b.right() - 1, b.bottom())),
                   color);
  painter.fillRect(QRect(QPoint(b.left(), b.top() + 1), QPoint(b.left(), b.bottom() - 1)), color);
  painter.fillRect(QRect(QPoint(b.right(), b.top() + 1), QPoint(b.right(), b.bottom() - 1)), color);
  if (defaultButton) PaintOutline(painter, b.adjusted(1, 1, -1, -1), color);
}

void PaintDottedFrame(QPainter& painter, const QRect& rect, const QColor& color) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (const int y : {rect.top(), rect.bottom()})
      if ((x + y - rect.left() - rect.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, color);
  // The rows above own the corners, so the columns leave them out. In a 4 by 3 rectangle the dots
  // fall at (0,0), (2,0), (3,1), (0,2) and (2,2).
  for (int y = rect.top() + 1; y < rect.bottom(); ++y)
    for (const int x : {rect.left(), rect.right()})
      if ((x + y - rect.left() - rect.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, color);
}

void PaintEtchedFrame(QPainter& painter, const QRect& rect, const QColor& shadow,
                      const QColor& highlight) {
  if (rect.width() < 2 || rect.height() < 2) return;
  // The highlight goes second and wins where the outlines cross. In a 10 by 10 rectangle the
  // shadow spans 0 to 8, the highlight 1 to 9.
  PaintOutline(painter, rect.adjusted(0, 0, -1, -1), shadow);
  PaintOutline(painter, rect.adjusted(1, 1, 0, 0), highlight);
}
