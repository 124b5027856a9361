/*
 * Keeps a window's pixels with two regions: what must be painted again and, within it, what must
 * first be filled with the background. Invalidate, Resize and Scroll update the regions;
 * TakeInvalid does the filling, hands over the first region and empties both.
 */
#include "platform/qt/window_screen.h"

#include <QPainter>

namespace {

QImage BlankImage(QSize size) {
  // A negative size, such as that of a default QSize, becomes 0 x 0.
  QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// An empty image cannot take a painter, and has nothing to give.
void CopyPixels(const QImage& from, QImage& to, int dx, int dy) {
  if (from.isNull() || to.isNull()) return;
  QPainter painter(&to);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(dx, dy, from);
}

}  // namespace

WindowScreen::WindowScreen(QSize size) : Image(BlankImage(size)) { Invalidate(Bounds(), true); }

void WindowScreen::Resize(QSize size) {
  if (size == Image.size()) return;
  QImage resized = BlankImage(size);
  CopyPixels(Image, resized, 0, 0);
  // Taken before the image is replaced, while gained is taken after. From 100 x 50 to 120 x 40,
  // kept is 100 x 40 and gained the 20 x 40 strip at the right.
  const QRegion kept = QRegion(Bounds()).intersected(resized.rect());
  Image = resized;
  Invalid &= kept;
  ToErase &= kept;
  const QRegion gained = QRegion(Bounds()) - kept;
  Invalid |= gained;
  ToErase |= gained;
}

void WindowScreen::Invalidate(const QRect& area, bool erase) {
  const QRect clipped = area.intersected(Bounds());
  if (clipped.isEmpty()) return;
  Invalid |= clipped;
  if (erase) ToErase |= clipped;
}

void WindowScreen::Scroll(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Drawn from a copy, since source and target overlap.
  CopyPixels(Image.copy(), Image, dx, dy);
  const QRegion bounds(Bounds());
  // What waits for painting moves with the pixels. With dy -10, the bottom 10 rows are uncovered
  // and become invalid.
  const QRegion uncovered = bounds - bounds.translated(dx, dy);
  Invalid = (Invalid.translated(dx, dy) & bounds) | uncovered;
  ToErase = (ToErase.translated(dx, dy) & bounds) | uncovered;
}

QRegion WindowScreen::TakeInvalid(const QColor& background) {
  if (!ToErase.isEmpty() && !Image.isNull()) {
    QPainter painter(&Image);
    for (const QRect& area : ToErase) painter.fillRect(area, background);
  }
  const QRegion region = Invalid;
  Invalid = QRegion();
  ToErase = QRegion();
  return region;
}
