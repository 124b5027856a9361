#include "platform/qt/windows/window_screen.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/qt/painting/qt_paint_surface.h"

namespace {

// A screen's rows keep as many rows again above the client area's and
// below them: a scroll of a few lines moves which rows are shown.
constexpr int RowsPerClientRow = 3;

QImage BlankRows(QSize size) {
  const QSize client = size.expandedTo(QSize(0, 0));
  QImage image(client.width(), client.height() * RowsPerClientRow, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Also the row where the client area's rows start in the middle.
int ClientHeightOf(const QImage& rows) { return rows.height() / RowsPerClientRow; }

// Whole rows are one block of memory.
void MoveRows(QImage& image, int fromY, int toY, int rows) {
  const qsizetype lineBytes = image.bytesPerLine();
  uchar* const bits = image.bits();
  std::memmove(bits + toY * lineBytes, bits + fromY * lineBytes,
               static_cast<size_t>(rows * lineBytes));
}

// An empty image cannot take a painter, and has nothing to give.
void CopyPixels(const QImage& from, QImage& to, int dx, int dy) {
  if (from.isNull() || to.isNull()) return;
  QPainter painter(&to);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(dx, dy, from);
}

// Moves the image's pixels by (dx, dy) within the image, row by row in the
// order that never overwrites a row before it has moved; what is uncovered
// keeps its old pixels. A painter would spread this over Qt's thread pool,
// whose hand-offs cost more than the copy.
void MovePixels(QImage& image, int dx, int dy) {
  const int columns = image.width() - std::abs(dx);
  const int rows = image.height() - std::abs(dy);
  if (columns <= 0 || rows <= 0) return;
  const qsizetype pixelBytes = image.depth() / 8;
  const qsizetype lineBytes = image.bytesPerLine();
  uchar* const bits = image.bits();
  const qsizetype fromX = std::max(0, -dx) * pixelBytes;
  const qsizetype toX = std::max(0, dx) * pixelBytes;
  const auto moveRow = [&](int fromY) {
    std::memmove(bits + (fromY + dy) * lineBytes + toX, bits + fromY * lineBytes + fromX,
                 static_cast<size_t>(columns * pixelBytes));
  };
  const int firstFromY = std::max(0, -dy);
  if (dy > 0) {
    for (int y = firstFromY + rows - 1; y >= firstFromY; --y) moveRow(y);
  } else {
    for (int y = firstFromY; y < firstFromY + rows; ++y) moveRow(y);
  }
}

// The rows of an area copied into the same place of another image of the same size.
void CopyRows(const QImage& from, QImage& to, const QRect& area) {
  const qsizetype pixelBytes = from.depth() / 8;
  for (int y = area.top(); y <= area.bottom(); ++y)
    std::memcpy(to.scanLine(y) + area.left() * pixelBytes,
                from.constScanLine(y) + area.left() * pixelBytes,
                static_cast<size_t>(area.width() * pixelBytes));
}

bool RowsDiffer(const QImage& a, const QImage& b, int y, const QRect& area) {
  const qsizetype pixelBytes = a.depth() / 8;
  return std::memcmp(a.constScanLine(y) + area.left() * pixelBytes,
                     b.constScanLine(y) + area.left() * pixelBytes,
                     static_cast<size_t>(area.width() * pixelBytes)) != 0;
}

// The changed part of one rectangle: from its first changed row to its
// last. Unchanged rows between them are shown as well: a region of many
// bands would have Qt draw the pixels span by span, on its thread pool,
// where one rectangle is one copy.
QRect ChangedWithin(const QImage& now, const QImage& before, const QRect& area) {
  int top = area.top();
  while (top <= area.bottom() && !RowsDiffer(now, before, top, area)) ++top;
  if (top > area.bottom()) return {};
  int bottom = area.bottom();
  while (!RowsDiffer(now, before, bottom, area)) --bottom;
  return {area.left(), top, area.width(), bottom - top + 1};
}

}  // namespace

WindowScreen::WindowScreen(QSize size) : Rows(BlankRows(size)) {
  Place(ClientHeightOf(Rows));
  Invalidate(Bounds(), true);
}

void WindowScreen::Place(int origin) {
  Origin = origin;
  Image = Rows.isNull() ? QImage()
                        : QImage(Rows.scanLine(origin), Rows.width(), ClientHeightOf(Rows),
                                 Rows.bytesPerLine(), Rows.format());
}

void WindowScreen::Resize(QSize size) {
  if (size == Image.size()) return;
  const QImage previousRows = Rows;  // what the previous image shows
  const QImage previous = Image;
  Rows = BlankRows(size);
  Place(ClientHeightOf(Rows));
  Earlier = QImage();
  CopyPixels(previous, Image, 0, 0);
  const QRegion kept = QRegion(previous.rect()).intersected(Image.rect());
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
  if (dx != 0 || !MoveWindow(dy)) MovePixels(Image, dx, dy);
  const QRegion bounds(Bounds());
  const QRegion uncovered = bounds - bounds.translated(dx, dy);
  Invalid = (Invalid.translated(dx, dy) & bounds) | uncovered;
  ToErase = (ToErase.translated(dx, dy) & bounds) | uncovered;
}

// The rows kept are where the moved image shows them; when the image would
// leave the rows, it and the kept rows go back to the middle.
bool WindowScreen::MoveWindow(int dy) {
  const int height = Image.height();
  if (std::abs(dy) >= height) return false;
  const int origin = Origin - dy;
  if (origin < 0 || origin + height > Rows.height()) {
    const int middle = ClientHeightOf(Rows);
    MoveRows(Rows, Origin + std::max(0, -dy), middle + std::max(0, dy), height - std::abs(dy));
    Place(middle);
  } else {
    Place(origin);
  }
  return true;
}

QRegion WindowScreen::TakeInvalid(COLORREF background) {
  // Erasing everything keeps no old pixel: the image moves to rows clear of
  // the ones it showed, which keep the old pixels, instead of copying them.
  if (ToErase == QRegion(Bounds()) && !Image.isNull()) {
    const int height = Image.height();
    Earlier = QImage(std::as_const(Rows).constScanLine(Origin), Rows.width(), height,
                     Rows.bytesPerLine(), Rows.format());
    Place(Origin >= height ? 0 : (RowsPerClientRow - 1) * height);
  } else {
    if (Kept.size() != Image.size()) Kept = QImage(Image.size(), Image.format());
    for (const QRect& area : Invalid) CopyRows(Image, Kept, area);
    Earlier = QImage();
  }
  // Filled as a paint fills, not by Qt's painter, which hands a fill this
  // large to its thread pool.
  if (!ToErase.isEmpty() && !Image.isNull()) {
    const QRect bounds = ToErase.boundingRect();
    QtPaintSurface(Image, ToErase)
        .FillRect({bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1},
                  background);
  }
  QRegion region = Invalid;
  Invalid = QRegion();
  ToErase = QRegion();
  return region;
}

QRegion WindowScreen::ChangedIn(const QRegion& painted) const {
  QRegion changed;
  for (const QRect& area : painted& QRegion(Bounds()))
    changed |= ChangedWithin(Image, Before(), area);
  return changed;
}
