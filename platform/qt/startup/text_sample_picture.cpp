/*
 * Draws one text in three fonts, a line each, on an image sized to fit them, and scales the result
 * up. The same font objects measure and draw, so the lines land where the measuring put them.
 */
#include "platform/qt/startup/text_sample_picture.h"

#include <QRegion>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/screen_metrics.h"

namespace {

constexpr int Enlargement = 8;
constexpr int Margin = 2;

struct SampleFace {
  const char* Face;
  int Points;
  int Weight;
};

// Dialog texts, the option tree's labels and the status bar.
constexpr SampleFace SampleFaces[] = {
    {"MS Sans Serif", 8, FW_NORMAL}, {"helv", 9, FW_BOLD}, {"MS Sans Serif", 10, FW_NORMAL}};

LOGFONT LogFontOf(const SampleFace& face) {
  LOGFONT logFont;
  std::strncpy(logFont.lfFaceName, face.Face, LF_FACESIZE - 1);
  // A negative height asks for the height of the characters, not of the cell: 8 points at 96 dpi
  // give -11 (10.67 rounded).
  logFont.lfHeight = -MulDiv(face.Points, ScreenDpiY(), 72);
  logFont.lfWeight = face.Weight;
  return logFont;
}

}  // namespace

QImage TextSamplePicture(const std::string& text) {
  std::vector<QtFontImpl> fonts;
  for (const SampleFace& face : SampleFaces) fonts.emplace_back(LogFontOf(face));
  int width = 0;
  int height = Margin;
  for (const QtFontImpl& font : fonts) {
    width = std::max(width, font.Extent(text).cx);
    height += font.Extent(text).cy + Margin;
  }
  QImage picture(width + 2 * Margin, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QtPaintSurface surface(picture, QRegion(picture.rect()));
  int y = Margin;
  for (const QtFontImpl& font : fonts) {
    surface.DrawText(Margin, y, text, font, RGB(0, 0, 0));
    y += font.Extent(text).cy + Margin;
  }
  // The fast transformation does not smooth, which would blur the squares.
  return picture.scaled(picture.size() * Enlargement, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}
