#pragma once
// The drawing primitives on a window's pixels through a QPainter, clipped to
// the region being painted. No antialiasing: a filled rectangle and a pixel
// come out exactly as on an in-memory bitmap.

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "platform/drawing_surface.h"

class QtPaintSurface final : public DrawingSurface {
 public:
  QtPaintSurface(QImage& image, const QRegion& clip);

  void FillRect(const TRect& rect, COLORREF color) override;
  void SetPixel(int x, int y, COLORREF color) override;
  // Fonts of another backend draw nothing here.
  void DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                COLORREF color) override;

 private:
  QPainter Painter;
};

QColor ColorOf(COLORREF color);
