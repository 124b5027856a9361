#pragma once
// The drawing primitives on a window's pixels, clipped to the region being
// painted. No antialiasing: a filled rectangle and a pixel come out exactly as
// on an in-memory bitmap. Fills, pixels and the ink of fonts with a glyph
// table are written straight into the pixels; Qt draws whatever else, with
// the same result.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/drawing_surface.h"

class GlyphTable;

class QtPaintSurface final : public DrawingSurface {
 public:
  QtPaintSurface(QImage& image, const QRegion& clip);

  void FillRect(const TRect& rect, COLORREF color) override;
  void SetPixel(int x, int y, COLORREF color) override;
  // Fonts of another backend draw nothing here.
  void DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                COLORREF color) override;

 private:
  // Within the clip; exclusive right and bottom edges.
  void FillArea(const TRect& area, QRgb pixel);
  void DrawInk(int x, int baseline, std::string_view text, const GlyphTable& glyphs, QRgb pixel);
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(Bits + y * Stride); }
  QPainter& Painter();

  QImage& Image;
  uchar* Bits;  // the image's, detached once
  qsizetype Stride;
  QRegion Clip;
  std::vector<TRect> ClipRects;  // disjoint
  TRect ClipBounds;
  // The pixels can be written directly: 32 bits, opaque colours as 0xffRRGGBB.
  bool Direct;
  std::optional<QPainter> QtPainter;  // made when Qt has to draw
};

QColor ColorOf(COLORREF color);
