#include "platform/qt/dialog_library/dialog_library_look.h"

#include "platform/qt/painting/qt_font.h"

QFont LibraryFont() { return RegularPointFont("MS Sans Serif", 8); }

void DrawChiselledEdge(QPainter& painter, const QRect& rect, int width, const QColor& topLeft,
                       const QColor& bottomRight) {
  // Ring i runs one pixel inside ring i - 1. The top row and left column go
  // to topLeft up to the last pixel before the opposite edge, so that the two
  // colours meet on the diagonals of the corners.
  for (int i = 0; i < width && 2 * i < rect.width() && 2 * i < rect.height(); ++i) {
    const int left = rect.left() + i;
    const int top = rect.top() + i;
    const int right = rect.right() - i;  // inclusive, as QRect counts
    const int bottom = rect.bottom() - i;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), topLeft);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom - 1)), topLeft);
    painter.fillRect(QRect(QPoint(left + 1, bottom), QPoint(right, bottom)), bottomRight);
    painter.fillRect(QRect(QPoint(right, top + 1), QPoint(right, bottom)), bottomRight);
  }
}
