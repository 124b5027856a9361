// Texts read cleanly in the faces the program's texts show in: no digit
// touches its neighbour, no glyph has a pixel standing apart from it, no two
// characters look alike, a dot keeps clear of its stem, and bold is bold.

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

QtFontImpl FontOf(const FaceCase& face) {
  LOGFONT logFont;
  std::strncpy(logFont.lfFaceName, face.Face, LF_FACESIZE - 1);
  logFont.lfHeight = face.Height;
  logFont.lfWeight = face.Weight;
  return QtFontImpl(logFont);
}

std::string NameOf(const FaceCase& face) {
  return std::string(face.Face) + " " + std::to_string(face.Height) +
         (face.Weight == FW_BOLD ? " bold" : "");
}

// One character painted alone at a fixed pen position.
QImage Glyph(const QtFontImpl& font, char c) {
  const int size = 3 * font.Extent("").cy;
  QImage picture(size, size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QtPaintSurface surface(picture, QRegion(picture.rect()));
  surface.DrawText(size / 3, size / 3, std::string_view(&c, 1), font, RGB(0, 0, 0));
  return picture;
}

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

int InkPixels(const QImage& picture) {
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink += IsInk(picture, x, y) ? 1 : 0;
  return ink;
}

size_t IndexOf(const QImage& picture, QPoint p) {
  return static_cast<size_t>(p.y()) * static_cast<size_t>(picture.width()) +
         static_cast<size_t>(p.x());
}

// Marks the ink pixels that touch the given one, side or corner, and
// theirs in turn.
void MarkPart(const QImage& picture, QPoint start, std::vector<bool>& marked) {
  const auto mark = [&](QPoint p) {
    const size_t index = IndexOf(picture, p);
    if (!IsInk(picture, p.x(), p.y()) || marked[index]) return false;
    marked[index] = true;
    return true;
  };
  std::vector<QPoint> pending;
  if (mark(start)) pending.push_back(start);
  while (!pending.empty()) {
    const QPoint p = pending.back();
    pending.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (mark(p + QPoint(dx, dy))) pending.push_back(p + QPoint(dx, dy));
  }
}

// The groups of ink pixels that touch.
int InkParts(const QImage& picture) {
  std::vector<bool> marked(static_cast<size_t>(picture.width() * picture.height()));
  int parts = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!IsInk(picture, x, y) || marked[IndexOf(picture, {x, y})]) continue;
      ++parts;
      MarkPart(picture, {x, y}, marked);
    }
  return parts;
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
    const QtFontImpl font = FontOf(face);
    const std::vector<QImage> characters = CharactersInPlace(font);
    const std::string name = NameOf(face);
    for (size_t i = 0; i < characters.size(); ++i) {
      EXPECT_EQ(LonePixels(characters[i]), 0) << name << ", '" << Sample[i] << "'";
      if (i == 0 || Sample[i] == ' ' || Sample[i - 1] == ' ') continue;
      EXPECT_LT(InkColumns(characters[i - 1]).second + 1, InkColumns(characters[i]).first)
          << name << ": '" << Sample[i - 1] << "' touches '" << Sample[i] << "'";
    }
  }
}

// Among them the pairs that a poor rendering merges: i l I 1 |, 0 O, 5 S,
// 8 B, 2 Z, and the bold "i" whose dot joins its stem and reads as "l".
TEST_F(QtFontLegibilityTest, EveryPrintableCharacterLooksUnlikeEveryOther) {
  for (const FaceCase& face : Faces) {
    const QtFontImpl font = FontOf(face);
    std::vector<std::pair<char, QImage>> glyphs;
    for (char c = '!'; c <= '~'; ++c) glyphs.emplace_back(c, Glyph(font, c));
    for (size_t a = 0; a < glyphs.size(); ++a)
      for (size_t b = a + 1; b < glyphs.size(); ++b)
        EXPECT_NE(glyphs[a].second, glyphs[b].second) << NameOf(face) << ": '" << glyphs[a].first
                                                      << "' looks like '" << glyphs[b].first << "'";
  }
}

TEST_F(QtFontLegibilityTest, DotsKeepClearOfTheirStems) {
  for (const FaceCase& face : Faces) {
    const QtFontImpl font = FontOf(face);
    for (const char c : std::string_view("ij!?:;"))
      EXPECT_EQ(InkParts(Glyph(font, c)), 2) << NameOf(face) << ", '" << c << "'";
  }
}

TEST_F(QtFontLegibilityTest, TheBoldLabelsCarryMoreInkThanTheRegularFaceOfTheirSize) {
  const std::string_view label = "Gridwell Calc Quillon Compiler Utility";
  const QtFontImpl regular = FontOf({"helv", -12, FW_NORMAL});
  const QtFontImpl bold = FontOf({"helv", -12, FW_BOLD});
  int regularInk = 0;
  int boldInk = 0;
  for (const char c : label) {
    regularInk += InkPixels(Glyph(regular, c));
    boldInk += InkPixels(Glyph(bold, c));
  }
  EXPECT_GT(boldInk * 4, regularInk * 5) << "at least a quarter more ink";
}

}  // namespace
