// Fonts: the old sans-serif faces map to the first installed of the sans
// faces, heights mean what they meant, and what is measured is what is painted.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/dc.h"
#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/painting/qt_font.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

class QtFontTest : public GuiFixture {};

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

LOGFONT LogFontOf(const char* face, int height, int weight) {
  LOGFONT logFont;
  std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
  logFont.lfHeight = height;
  logFont.lfWeight = weight;
  return logFont;
}

TEST_F(QtFontTest, SystemSansFacesMapToTheFirstInstalledSansFace) {
  const QString expected =
      QFontDatabase::hasFamily("DejaVu Sans") ? "DejaVu Sans" : "Liberation Sans";
  for (const char* face : {"helv", "MS Sans Serif", ""}) {
    const QFont font = FontFromLogFont(LogFontOf(face, -12, FW_BOLD));
    EXPECT_EQ(QFontInfo(font).family(), expected) << face;
    EXPECT_TRUE(QFontInfo(font).bold()) << face;
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12) << face;
  }
}

TEST_F(QtFontTest, APositiveHeightIsTheCellHeight) {
  for (int cell : {13, 16, 20, 31}) {
    const QtFontImpl font(LogFontOf("helv", cell, FW_NORMAL));
    const int height = font.Extent("Ag").cy;
    EXPECT_LE(height, cell);
    EXPECT_GE(height, cell - 2) << "the largest face whose cell fits";
  }
}

TEST_F(QtFontTest, ScreenMeasuresFollowTheScreenResolution) {
  const int dpi = System.GetDeviceCaps(LOGPIXELSY);
  EXPECT_EQ(dpi, 96) << "the offscreen screen";
  EXPECT_EQ(System.GetDialogBaseUnits(), 8u | (16u << 16));
}

class QtFontPaintingTest : public GuiFixture {
 protected:
  // What a window shows after painting with the given calls on white.
  QImage Render(std::function<void(TDC&)> painter) {
    windows.push_back(std::make_unique<RecordingWindow>(nullptr, WS_POPUP, TRect{0, 0, 260, 30}));
    RecordingWindow& window = *windows.back();
    window.Painter = std::move(painter);
    window.Create();
    window.UpdateWindow();
    return Pixels(window.HWindow);
  }

  std::vector<std::unique_ptr<RecordingWindow>> windows;
};

// Text drawn in one piece looks exactly as Qt itself lays it out with that
// font, and as its pieces drawn side by side at their measured widths; the
// measured width is Qt's width of the text, and no ink leaves the cell.
TEST_F(QtFontPaintingTest, MeasuredWidthIsPaintedWidth) {
  const LOGFONT logFont = LogFontOf("helv", -12, FW_BOLD);
  const TFont font(&logFont);
  const QFont& qtFont = dynamic_cast<const QtFontImpl&>(font.Impl()).Font();
  // The last one holds bytes above 127: code page 1252 letters and the euro sign.
  const char* const texts[] = {"Option Tree", "WAVE fill", "Title: 'quoted' & more",
                               ("\xC4rger \xFC"
                                "ber \x80")};
  for (const char* text : texts) {
    const TSize extent = font.Impl().Extent(text);
    const TRect cell{4, 3, 4 + extent.cx, 3 + extent.cy};
    const QString unicode = FromCp1252(text);
    EXPECT_EQ(extent.cx, QFontMetrics(qtFont).horizontalAdvance(unicode)) << text;

    const QImage whole = Render([&](TDC& dc) {
      dc.SelectObject(font);
      dc.SetBkMode(TRANSPARENT);
      dc.TextOut(cell.left, cell.top, text);
    });
    const QImage pieces = Render([&](TDC& dc) {
      dc.SelectObject(font);
      dc.SetBkMode(TRANSPARENT);
      int x = cell.left;
      for (const char* c = text; *c != '\0'; ++c) {
        dc.TextOut(x, cell.top, c, 1);
        x += dc.GetTextExtent(c, 1).cx;
      }
    });
    QImage byQt(whole.size(), whole.format());
    byQt.fill(Qt::white);
    {
      QPainter painter(&byQt);
      painter.setFont(qtFont);
      painter.setPen(Qt::black);
      painter.drawText(QPoint(cell.left, cell.top + QFontMetrics(qtFont).ascent()), unicode);
    }
    EXPECT_EQ(whole, pieces) << text;
    EXPECT_EQ(whole, byQt) << text;

    int inkLeft = whole.width();
    int inkRight = -1;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        const COLORREF pixel = PixelAt(whole, x, y);
        if (pixel == White) continue;
        EXPECT_EQ(pixel, Black) << "bilevel glyphs";
        EXPECT_TRUE(cell.Contains({x, y})) << text << ": ink at (" << x << ", " << y << ")";
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    // The ink spans the cell but for the side bearings.
    EXPECT_LE(inkLeft, cell.left + 2) << text;
    EXPECT_GE(inkRight, cell.right - 4) << text;
  }
}

}  // namespace
