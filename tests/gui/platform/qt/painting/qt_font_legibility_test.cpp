// Digits read cleanly in the faces the program's texts show in: no digit
// touches its neighbour, and no glyph has a pixel standing apart from it.

#include <QImage>
#include <QRegion>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

class QtFontLegibilityTest : public GuiFixture {};

constexpr char Sample[] = "0123456789 10000";
constexpr QRgb Ink = 0xFF000000;

struct FaceCase {
  const char* Face;
  int Height;  // character height in pixels at 96 dpi
  int Weight;
};

// 8 points (dialogs), bold 9 points (the tree's labels), 10 points (status bar).
constexpr FaceCase Faces[] = {{"MS Sans Serif", -11, FW_NORMAL},
                              {"helv", -11, FW_NORMAL},
                              {"helv", -12, FW_BOLD},
                              {"MS Sans Serif", -13, FW_NORMAL}};

// Each character of the sample painted alone where it stands in the text.
std::vector<QImage> CharactersInPlace(const QtFontImpl& font) {
  const int width = font.Extent(Sample).cx + 4;
  const int height = font.Extent(Sample).cy + 4;
  std::vector<QImage> pictures;
  int x = 2;
  for (const char* c = Sample; *c != '\0'; ++c) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QtPaintSurface surface(picture, QRegion(picture.rect()));
    surface.DrawText(x, 2, std::string_view(c, 1), font, RGB(0, 0, 0));
    pictures.push_back(picture);
    x += font.Advance(static_cast<unsigned char>(*c));
  }
  return pictures;
}

bool IsInk(const QImage& picture, int x, int y) {
  return picture.rect().contains(x, y) && picture.pixel(x, y) == Ink;
}

// The columns holding ink; {width, -1} for none.
std::pair<int, int> InkColumns(const QImage& picture) {
  std::pair<int, int> columns{picture.width(), -1};
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (IsInk(picture, x, y)) columns = {std::min(columns.first, x), std::max(columns.second, x)};
  return columns;
}

// Ink pixels with no ink among their eight neighbours.
int LonePixels(const QImage& picture) {
  int lone = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!IsInk(picture, x, y)) continue;
      bool neighbour = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          neighbour = neighbour || ((dx != 0 || dy != 0) && IsInk(picture, x + dx, y + dy));
      lone += neighbour ? 0 : 1;
    }
  return lone;
}

TEST_F(QtFontLegibilityTest, NeighbouringDigitsKeepAnEmptyColumnBetweenThemAndNoPixelStandsAlone) {
  for (const FaceCase& face : Faces) {
    LOGFONT logFont;
    std::strncpy(logFont.lfFaceName, face.Face, LF_FACESIZE - 1);
    logFont.lfHeight = face.Height;
    logFont.lfWeight = face.Weight;
    const QtFontImpl font(logFont);
    const std::vector<QImage> characters = CharactersInPlace(font);
    const std::string name = std::string(face.Face) + " " + std::to_string(face.Height);
    for (size_t i = 0; i < characters.size(); ++i) {
      EXPECT_EQ(LonePixels(characters[i]), 0) << name << ", '" << Sample[i] << "'";
      if (i == 0 || Sample[i] == ' ' || Sample[i - 1] == ' ') continue;
      EXPECT_LT(InkColumns(characters[i - 1]).second + 1, InkColumns(characters[i]).first)
          << name << ": '" << Sample[i - 1] << "' touches '" << Sample[i] << "'";
    }
  }
}

}  // namespace
