/*
 * Paints filled rectangles, single pixels and text into a QImage, cut to a clip region. On a
 * 32-bit image, rectangles and pixels end in FillArea, which writes memory directly and clips
 * against each rectangle of the region; on other formats a QPainter does the work. Text takes the
 * direct way only if the font's glyph table also has ink. Both ways place characters by the same
 * advances, so the choice does not move them.
 */
#include "platform/qt/painting/qt_paint_surface.h"

#include <algorithm>
#include <cstring>

#include "platform/qt/painting/qt_font.h"

namespace {

bool IsOpaque32Bit(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

TRect TRectOf(const QRect& rect) {
  // QRect's right() and bottom() name the last pixel inside, TRect's edges the first one outside:
  // left 2 and width 5 give right() 6 and an edge of 7.
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QRgb PixelOf(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

TRect Intersection(const TRect& a, const TRect& b) {
  // Rectangles that do not meet give crossed edges, such as left 6 and right 4, so callers test
  // IsEmpty() before they use the width.
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

QColor ColorOf(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Cutting the clip to the image's rectangle is what keeps the direct writes inside the pixel
// buffer. Clip must be declared before ClipBounds, which is computed from it. The image is held by
// reference and has to outlive the surface.
QtPaintSurface::QtPaintSurface(QImage& image, const QRegion& clip)
    : Image(image),
      Bits(image.bits()),
      Stride(image.bytesPerLine()),
      Clip(clip & image.rect()),
      ClipBounds(TRectOf(Clip.boundingRect())),
      Direct(IsOpaque32Bit(image.format())) {
  for (const QRect& part : Clip) ClipRects.push_back(TRectOf(part));
}

QPainter& QtPaintSurface::Painter() {
  if (!QtPainter) {
    QtPainter.emplace(&Image);
    QtPainter->setRenderHint(QPainter::Antialiasing, false);
    QtPainter->setClipRegion(Clip);
  }
  return *QtPainter;
}

void QtPaintSurface::FillArea(const TRect& area, QRgb pixel) {
  for (const TRect& part : ClipRects) {
    const TRect fill = Intersection(area, part);
    if (fill.IsEmpty()) continue;
    // One row is set pixel by pixel and the others copy it: the C library's
    // copy moves many pixels per step, and a fill is mostly rows alike.
    QRgb* first = Row(fill.top) + fill.left;
    const auto width = static_cast<size_t>(fill.Width());
    std::fill_n(first, width, pixel);
    for (int y = fill.top + 1; y < fill.bottom; ++y)
      std::memcpy(Row(y) + fill.left, first, width * sizeof(QRgb));
  }
}

void QtPaintSurface::FillRect(const TRect& rect, COLORREF color) {
  const TRect area = Intersection(rect, ClipBounds);
  if (area.IsEmpty()) return;
  if (Direct)
    FillArea(area, PixelOf(color));
  else
    Painter().fillRect(QRect(area.left, area.top, area.Width(), area.Height()), ColorOf(color));
}

// A line that is not straight is set pixel by pixel, and painting a strip
// clips most of them away.
void QtPaintSurface::SetPixel(int x, int y, COLORREF color) {
  // This tests only the bounding box; a pixel in a gap of the region is dropped later, by FillArea
  // or by the painter's clip.
  if (!ClipBounds.Contains({x, y})) return;
  FillRect({x, y, x + 1, y + 1}, color);
}

void QtPaintSurface::DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                              COLORREF color) {
  const auto* qtFont = dynamic_cast<const QtFontImpl*>(&font);
  if (qtFont == nullptr) return;
  const GlyphTable& glyphs = qtFont->Glyphs();
  const int baseline = y + glyphs.Ascent();
  if (Direct && glyphs.HasInk()) {
    DrawInk(x, baseline, text, glyphs, PixelOf(color));
    return;
  }
  QPainter& painter = Painter();
  painter.setFont(qtFont->Font());
  painter.setPen(ColorOf(color));
  for (const char c : text) {
    // Where char is signed, characters from 0x80 up would otherwise become negative indexes.
    const auto byte = static_cast<unsigned char>(c);
    // Characters are drawn singly, because one call for the whole string would let Qt choose the
    // advances.
    painter.drawText(QPoint(x, baseline), GlyphText(byte));
    x += glyphs.Advance(byte);
  }
}

// Text whose rows the clip does not reach is passed over.
void QtPaintSurface::DrawInk(int x, int baseline, std::string_view text, const GlyphTable& glyphs,
                             QRgb pixel) {
  // InkBottom() is exclusive: with baseline 20 and InkBottom() 3 the last inked row is 22, so a
  // clip starting at row 23 needs nothing.
  if (baseline + glyphs.InkBottom() <= ClipBounds.top ||
      baseline + glyphs.InkTop() >= ClipBounds.bottom)
    return;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    for (const InkRun& run : glyphs.Ink(byte)) {
      const int y = baseline + run.Dy;
      FillArea({x + run.X0, y, x + run.X1, y + 1}, pixel);
    }
    x += glyphs.Advance(byte);
  }
}
