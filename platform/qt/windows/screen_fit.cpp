/*
 * Fits each axis on its own, after taking the decoration margins off the available area and
 * shrinking a resizable window.
 */
#include "platform/qt/windows/screen_fit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <algorithm>

namespace {

// What window managers commonly draw around a window: a title bar above,
// thin borders elsewhere.
constexpr QMargins DecorationRoom{4, 30, 4, 4};

}  // namespace

int FittedStart(int wanted, int length, int first, int last) {
  // The start wins over the end: a length of 500 wanted at 50 in [4, 404) gives min(50, -96), then
  // 4.
  return std::max(first, std::min(wanted, last - length));
}

QRect FittedToArea(const QRect& wanted, const QRect& available, bool resizable) {
  const QRect room = available.marginsRemoved(DecorationRoom);
  // Without a screen the area is empty, and the wanted place stands.
  if (room.isEmpty()) return wanted;
  QSize size = wanted.size();
  if (resizable) size = size.boundedTo(room.size());
  // right() is the last column inside; adding 1 makes the end exclusive.
  const int left = FittedStart(wanted.left(), size.width(), room.left(), room.right() + 1);
  const int top = FittedStart(wanted.top(), size.height(), room.top(), room.bottom() + 1);
  return {QPoint(left, top), size};
}

QRect AvailableAreaAt(const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}
