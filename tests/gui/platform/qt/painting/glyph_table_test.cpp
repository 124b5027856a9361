// Text on a window's pixels: the backend copies each character's ink from its
// font's glyph table instead of having Qt lay the text out, and the result
// must be Qt's own drawing, pixel for pixel, under any clip and in any
// colour; a measured width must be the width Qt gives the whole text.

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

class GlyphTableTest : public GuiFixture {};

constexpr int Width = 260;
constexpr int Height = 48;

LOGFONT LogFontOf(const char* face, int height, int weight, uint8_t italic = 0,
                  uint8_t underline = 0) {
  LOGFONT logFont;
  std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
  logFont.lfHeight = height;
  logFont.lfWeight = weight;
  logFont.lfItalic = italic;
  logFont.lfUnderline = underline;
  return logFont;
}

// The label font of the option tree and the dialogs' font, with variants.
const LOGFONT CopiedFonts[] = {
    LogFontOf("helv", -12, FW_BOLD),         LogFontOf("helv", -12, FW_NORMAL),
    LogFontOf("helv", -12, FW_NORMAL, 1),    LogFontOf("helv", -12, FW_NORMAL, 0, 1),
    LogFontOf("MS Sans Serif", 20, FW_BOLD), LogFontOf("helv", -8, FW_NORMAL),
};

// Every byte, sixteen at a time.
std::vector<std::string> EveryCharacter() {
  std::vector<std::string> texts;
  for (int first = 0; first < 256; first += 16) {
    std::string text;
    for (int c = first; c < first + 16; ++c) text += static_cast<char>(c);
    texts.push_back(text);
  }
  return texts;
}

// Code page 1252's characters without the control codes, the five bytes it
// leaves unassigned and the soft hyphen, which Qt shows at the end of a line
// only: a soft hyphen drawn alone is seen, inside a text it is not.
bool IsPrintable(unsigned char c) {
  constexpr unsigned char Unassigned[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  constexpr unsigned char SoftHyphen = 0xAD;
  return c >= 32 && c != 127 && c != SoftHyphen &&
         std::find(std::begin(Unassigned), std::end(Unassigned), c) == std::end(Unassigned);
}

struct Clip {
  const char* Name;
  QRegion Region;
};

// The whole image, a band that cuts through the text's rows and columns,
// and two separate pieces.
std::vector<Clip> Clips() {
  return {{"all", QRegion(0, 0, Width, Height)},
          {"band", QRegion(30, 9, 90, 6)},
          {"pieces", QRegion(0, 0, 40, Height) | QRegion(70, 12, 200, 30)}};
}

QImage Blank(QColor background) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

QImage ByTheSurface(const QtFontImpl& font, std::string_view text, QPoint at, const QRegion& clip,
                    COLORREF color, QColor background) {
  QImage image = Blank(background);
  QtPaintSurface(image, clip).DrawText(at.x(), at.y(), text, font, color);
  return image;
}

// Qt drawing the characters one by one at their measured advances.
QImage ByQtPerCharacter(const QtFontImpl& font, std::string_view text, QPoint at,
                        const QRegion& clip, COLORREF color, QColor background) {
  QImage image = Blank(background);
  QPainter painter(&image);
  painter.setClipRegion(clip);
  painter.setFont(font.Font());
  painter.setPen(ColorOf(color));
  int x = at.x();
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    painter.drawText(QPoint(x, at.y() + font.Ascent()), GlyphText(byte));
    x += font.Advance(byte);
  }
  return image;
}

// Qt laying out and drawing the whole text itself.
QImage ByQtWhole(const QtFontImpl& font, std::string_view text, QPoint at) {
  QImage image = Blank(Qt::white);
  QPainter painter(&image);
  painter.setFont(font.Font());
  painter.setPen(Qt::black);
  painter.drawText(QPoint(at.x(), at.y() + font.Ascent()), FromCp1252(text));
  return image;
}

TEST_F(GlyphTableTest, CopiedInkIsQtsDrawingUnderEveryClipAndColour) {
  struct Colours {
    COLORREF Text;
    QColor Background;
  };
  const Colours colours[] = {{RGB(0, 0, 0), Qt::white}, {RGB(255, 255, 255), QColor(0, 0, 128)}};
  // Inside, partly off the left and the top edge.
  const QPoint places[] = {{4, 10}, {-5, 10}, {3, -6}};
  for (const LOGFONT& logFont : CopiedFonts) {
    const QtFontImpl font(logFont);
    ASSERT_TRUE(font.Glyphs().HasInk()) << logFont.lfFaceName << " " << logFont.lfHeight;
    for (const std::string& text : EveryCharacter())
      for (const Clip& clip : Clips())
        for (const QPoint at : places)
          for (const Colours& c : colours)
            ASSERT_EQ(ByTheSurface(font, text, at, clip.Region, c.Text, c.Background),
                      ByQtPerCharacter(font, text, at, clip.Region, c.Text, c.Background))
                << logFont.lfFaceName << " " << logFont.lfHeight << ", bytes from "
                << static_cast<int>(static_cast<unsigned char>(text[0])) << ", clip " << clip.Name
                << " at (" << at.x() << ", " << at.y() << ")";
  }
}

// Faces too large to copy are still drawn, by Qt.
TEST_F(GlyphTableTest, FontsWithoutInkAreDrawnByQt) {
  const QtFontImpl font(LogFontOf("helv", -90, FW_NORMAL));
  ASSERT_FALSE(font.Glyphs().HasInk());
  for (const Clip& clip : Clips())
    EXPECT_EQ(ByTheSurface(font, "Ag", {2, -20}, clip.Region, RGB(0, 0, 0), Qt::white),
              ByQtPerCharacter(font, "Ag", {2, -20}, clip.Region, RGB(0, 0, 0), Qt::white))
        << clip.Name;
}

// The option tree's capacity labels and every printable character: the width
// measured is Qt's width of the whole text, and the text drawn is the text
// Qt draws in one piece.
TEST_F(GlyphTableTest, MeasuredWidthIsPaintedWidthForManyLabels) {
  std::vector<std::string> labels;
  char label[40];
  for (int n = 0; n < 10000; n += 379) {
    std::snprintf(label, sizeof label, "Node %d", n);
    labels.emplace_back(label);
    std::snprintf(label, sizeof label, "%5d-%5d", n, n + 999);
    labels.emplace_back(label);
  }
  for (const std::string& text : EveryCharacter()) {
    std::string printable;
    for (const char c : text)
      if (IsPrintable(static_cast<unsigned char>(c))) printable += c;
    if (!printable.empty()) labels.push_back(printable);
  }
  for (const LOGFONT& logFont : CopiedFonts) {
    const QtFontImpl font(logFont);
    const QFontMetrics metrics(font.Font());
    for (const std::string& text : labels) {
      EXPECT_EQ(font.Extent(text).cx, metrics.horizontalAdvance(FromCp1252(text))) << text;
      EXPECT_EQ(
          ByTheSurface(font, text, {4, 10}, QRegion(0, 0, Width, Height), RGB(0, 0, 0), Qt::white),
          ByQtWhole(font, text, {4, 10}))
          << logFont.lfFaceName << " " << logFont.lfHeight << ": " << text;
    }
  }
}

}  // namespace
