/*
 * Gives white for the window, black for its text and the palette's current window colour for
 * button faces; other indexes give black.
 */
#include "platform/qt/system_colors.h"

#include <QApplication>
#include <QPalette>

COLORREF SystemColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: {
      const QColor face = QApplication::palette().color(QPalette::Window);
      return RGB(face.red(), face.green(), face.blue());
    }
    default: return RGB(0, 0, 0);
  }
}
