#include "platform/qt/qt_paint_surface.h"

#include "platform/qt/qt_font.h"

QColor ColorOf(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QtPaintSurface::QtPaintSurface(QImage& image, const QRegion& clip) : Painter(&image) {
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setClipRegion(clip);
}

void QtPaintSurface::FillRect(const TRect& rect, COLORREF color) {
  if (rect.IsEmpty()) return;
  Painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ColorOf(color));
}

void QtPaintSurface::SetPixel(int x, int y, COLORREF color) {
  Painter.fillRect(QRect(x, y, 1, 1), ColorOf(color));
}

void QtPaintSurface::DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                              COLORREF color) {
  const auto* qtFont = dynamic_cast<const QtFontImpl*>(&font);
  if (qtFont == nullptr) return;
  Painter.setFont(qtFont->Font());
  Painter.setPen(ColorOf(color));
  const int baseline = y + qtFont->Ascent();
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    Painter.drawText(QPoint(x, baseline), qtFont->Glyph(byte));
    x += qtFont->Advance(byte);
  }
}
