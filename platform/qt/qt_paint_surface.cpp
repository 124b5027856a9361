/*
 * Draws rectangles, pixels and text into a QImage within a clip region. On 32-bit images
 * everything comes down to FillRow, which sets one row's pixels in each clip rectangle it crosses.
 * Other formats, and fonts whose glyph table has no ink, go through a QPainter that is made at
 * first use and then kept.
 */
#include "platform/qt/qt_paint_surface.h"

#include <algorithm>

#include "platform/qt/qt_font.h"

namespace {

bool IsOpaque32Bit(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QColor ColorOf(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The clip is cut to the image here, and FillRow relies on that: it makes no other check that a
// row or column lies in the buffer.
QtPaintSurface::QtPaintSurface(QImage& image, const QRegion& clip)
    : Image(image),
      Bits(image.bits()),
      Stride(image.bytesPerLine()),
      Clip(clip & image.rect()),
      ClipBounds(Clip.boundingRect()),
      Direct(IsOpaque32Bit(image.format())) {
  ClipRects.assign(Clip.begin(), Clip.end());
}

QPainter& QtPaintSurface::Painter() {
  if (!QtPainter) {
    // The clip region is set once, when the painter is made, and holds for all later drawing
    // through it.
    QtPainter.emplace(&Image);
    QtPainter->setRenderHint(QPainter::Antialiasing, false);
    QtPainter->setClipRegion(Clip);
  }
  return *QtPainter;
}

void QtPaintSurface::FillRow(int y, int left, int right, QRgb pixel) {
  for (const QRect& part : ClipRects) {
    if (y < part.top() || y > part.bottom()) continue;
    const int from = std::max(left, part.left());
    // The right edge is exclusive while QRect's right() is inclusive, hence the 1. Filling 2 to 10
    // across a part covering 4 to 7 gives from 4 and to 8, so pixels 4 to 7 are set.
    const int to = std::min(right, part.right() + 1);
    if (from >= to) continue;
    auto* row = reinterpret_cast<QRgb*>(Bits + y * Stride);
    std::fill(row + from, row + to, pixel);
  }
}

void QtPaintSurface::FillRect(const TRect& rect, COLORREF color) {
  if (rect.IsEmpty()) return;
  // Intersecting with the bounds first keeps the row loop short for rectangles that reach far
  // beyond the clip.
  const QRect area = QRect(rect.left, rect.top, rect.Width(), rect.Height()) & ClipBounds;
  if (area.isEmpty()) return;
  if (!Direct) {
    Painter().fillRect(area, ColorOf(color));
    return;
  }
  const QRgb pixel = ColorOf(color).rgb();
  for (int y = area.top(); y <= area.bottom(); ++y)
    FillRow(y, area.left(), area.right() + 1, pixel);
}

void QtPaintSurface::SetPixel(int x, int y, COLORREF color) {
  FillRect({x, y, x + 1, y + 1}, color);
}

void QtPaintSurface::DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                              COLORREF color) {
  const auto* qtFont = dynamic_cast<const QtFontImpl*>(&font);
  // A font that is not a QtFontImpl has no glyph table to draw from, so the text is skipped.
  if (qtFont == nullptr) return;
  const GlyphTable& glyphs = qtFont->Glyphs();
  const int baseline = y + glyphs.Ascent();
  if (Direct && glyphs.HasInk()) {
    DrawInk(x, baseline, text, glyphs, ColorOf(color).rgb());
    return;
  }
  QPainter& painter = Painter();
  painter.setFont(qtFont->Font());
  painter.setPen(ColorOf(color));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    painter.drawText(QPoint(x, baseline), GlyphText(byte));
    x += glyphs.Advance(byte);
  }
}

// Only rows the clip reaches are looked at.
void QtPaintSurface::DrawInk(int x, int baseline, std::string_view text, const GlyphTable& glyphs,
                             QRgb pixel) {
  // ClipBounds.bottom() is the last row inside, so ink starting on that very row still has to be
  // drawn; hence > here and <= at the top.
  if (baseline + glyphs.InkBottom() <= ClipBounds.top() ||
      baseline + glyphs.InkTop() > ClipBounds.bottom())
    return;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    for (const InkRun& run : glyphs.Ink(byte))
      FillRow(baseline + run.Dy, x + run.X0, x + run.X1, pixel);
    x += glyphs.Advance(byte);
  }
}
