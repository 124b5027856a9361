/*
 * Reads the primary screen's logical resolution anew on each call and scales the dialog base units
 * by it.
 */
#include "platform/qt/painting/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

constexpr int DefaultDpi = 96;

int DpiOf(qreal (QScreen::*dpi)() const) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(std::lround((screen->*dpi)())) : DefaultDpi;
}

}  // namespace

int ScreenDpiX() { return DpiOf(&QScreen::logicalDotsPerInchX); }

int ScreenDpiY() { return DpiOf(&QScreen::logicalDotsPerInchY); }

DWORD DialogBaseUnits() {
  const auto width = static_cast<DWORD>(MulDiv(8, ScreenDpiX(), DefaultDpi));
  const auto height = static_cast<DWORD>(MulDiv(16, ScreenDpiY(), DefaultDpi));
  // At 120 dpi the width is 10 and the height 20, which pack into 0x0014000A.
  return (width & 0xFFFF) | ((height & 0xFFFF) << 16);
}
