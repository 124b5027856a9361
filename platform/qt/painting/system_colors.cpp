#include "platform/qt/painting/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace {

COLORREF PaletteColor(QPalette::ColorGroup group, QPalette::ColorRole role) {
  const QColor color = QApplication::palette().color(group, role);
  return RGB(color.red(), color.green(), color.blue());
}

}  // namespace

COLORREF SystemColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return PaletteColor(QPalette::Active, QPalette::Window);
    case COLOR_BTNSHADOW: return PaletteColor(QPalette::Active, QPalette::Dark);
    case COLOR_GRAYTEXT: return PaletteColor(QPalette::Disabled, QPalette::WindowText);
    case COLOR_BTNTEXT: return PaletteColor(QPalette::Active, QPalette::ButtonText);
    case COLOR_BTNHIGHLIGHT: return PaletteColor(QPalette::Active, QPalette::Light);
    default: return RGB(0, 0, 0);
  }
}
