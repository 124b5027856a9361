// The invalidation model: UpdateWindow paints the invalid region at once and
// only there; areas invalidated without erasing keep their pixels, areas to
// erase show the window colour when Paint starts; ScrollWindow moves pixels.

#include <QCoreApplication>
#include <QPaintEvent>
#include <vector>

#include "tests/gui/support/gui_fixture.h"

namespace {

class WindowScreenShownTest : public GuiFixture {};

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr TRect Outer{30, 30, 130, 110};  // a client area of 100 x 80
constexpr TRect WholeClient{0, 0, 100, 80};

class WindowScreenTest : public GuiFixture {
 protected:
  void SetUp() override {
    window.Create();
    window.UpdateWindow();  // a new window is wholly invalid
  }

  RecordingWindow window{nullptr, WS_POPUP, Outer};
};

TEST_F(WindowScreenTest, UpdateWindowPaintsOnlyTheInvalidRegionBeforeItReturns) {
  ASSERT_EQ(window.PaintRects, std::vector<TRect>{WholeClient});
  EXPECT_TRUE(AllPixels(Pixels(window.HWindow), WholeClient, Red));

  window.PaintColor = Blue;
  const TRect invalid{10, 10, 30, 20};
  window.InvalidateRect(invalid, false);
  window.UpdateWindow();
  ASSERT_EQ(window.PaintRects.size(), 2u);
  EXPECT_EQ(window.PaintRects.back(), invalid);
  const QImage pixels = Pixels(window.HWindow);
  EXPECT_TRUE(AllPixels(pixels, invalid, Blue));
  EXPECT_EQ(PixelAt(pixels, 9, 10), Red);
  EXPECT_EQ(PixelAt(pixels, 30, 19), Red);
  EXPECT_EQ(PixelAt(pixels, 29, 20), Red);

  // Nothing invalid: no paint at all.
  window.UpdateWindow();
  EXPECT_EQ(window.PaintRects.size(), 2u);
}

TEST_F(WindowScreenTest, ErasedAreasShowTheWindowColourWhenPaintStartsAndOthersKeepTheirPixels) {
  const TRect toErase{0, 0, 40, 10};
  const TRect toKeep{50, 50, 70, 60};
  QImage atPaint;
  window.Painter = [&](TDC&) { atPaint = Pixels(window.HWindow); };  // draws nothing
  window.InvalidateRect(toErase, true);
  window.InvalidateRect(toKeep, false);
  window.UpdateWindow();

  EXPECT_EQ(window.PaintRects.back(), (TRect{0, 0, 70, 60}));
  ASSERT_FALSE(atPaint.isNull());
  EXPECT_TRUE(AllPixels(atPaint, toErase, White));
  EXPECT_TRUE(AllPixels(atPaint, toKeep, Red));
  EXPECT_EQ(PixelAt(atPaint, 40, 5), Red);
  EXPECT_TRUE(AllPixels(Pixels(window.HWindow), toKeep, Red));
}

TEST_F(WindowScreenTest, DrawingOutsideTheInvalidRegionHasNoEffect) {
  window.Painter = [](TDC& dc) { dc.FillRect(WholeClient, TBrush(Blue)); };
  window.InvalidateRect({5, 5, 10, 10}, false);
  window.UpdateWindow();
  const QImage pixels = Pixels(window.HWindow);
  EXPECT_TRUE(AllPixels(pixels, {5, 5, 10, 10}, Blue));
  EXPECT_EQ(PixelAt(pixels, 4, 4), Red);
  EXPECT_EQ(PixelAt(pixels, 10, 10), Red);
}

TEST_F(WindowScreenTest, ScrollWindowMovesThePixelsAndTheProgramRepaintsTheUncoveredStrip) {
  // Every row its own colour.
  window.Painter = [](TDC& dc) {
    for (int y = 0; y < 80; ++y) dc.FillRect({0, y, 100, y + 1}, TBrush(RGB(y, 100, 0)));
  };
  window.Invalidate(false);
  window.UpdateWindow();

  window.ScrollWindow(0, -10);  // up by 10 rows, as a line down would
  const QImage moved = Pixels(window.HWindow);
  for (int y : {0, 35, 69}) EXPECT_EQ(PixelAt(moved, 50, y), RGB(y + 10, 100, 0)) << "row " << y;

  window.Painter = [](TDC& dc) { dc.FillRect(WholeClient, TBrush(Blue)); };
  window.InvalidateRect({0, 70, 100, 80});
  window.UpdateWindow();
  EXPECT_EQ(window.PaintRects.back(), (TRect{0, 70, 100, 80}));
  const QImage repainted = Pixels(window.HWindow);
  EXPECT_EQ(PixelAt(repainted, 50, 69), RGB(79, 100, 0));
  EXPECT_TRUE(AllPixels(repainted, {0, 70, 100, 80}, Blue));

  window.ScrollWindow(20, 0);
  const QImage sideways = Pixels(window.HWindow);
  EXPECT_EQ(PixelAt(sideways, 20, 30), RGB(40, 100, 0));
  EXPECT_EQ(PixelAt(sideways, 99, 75), Blue);
}

// Scrolls in runs longer than the screen keeps rows for, both ways, by
// more than a line and by all but one row, with a paint that erases
// everything between them: every row keeps showing the content's row
// that the scrolls put there.
TEST_F(WindowScreenTest, ScrollsInAnyOrderKeepEveryRowsPixels) {
  struct Case {
    const char* name;
    std::vector<int> steps;  // dy of each scroll; 0 repaints everything erased
  };
  const std::vector<Case> cases{
      {"down far", std::vector<int>(30, -10)},
      {"up far", std::vector<int>(30, 10)},
      {"to and fro", {-30, 30, -30, -30, 30, 30, -30, -30, -30, -30, -30, -30, 30}},
      {"all but one row", {-79, 79, -79, -79, 79}},
      {"erased between", {-10, -10, 0, -10, -10, -10, -10, -10, -10, 0, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    int top = 1000;  // the content's row at the top of the client area
    window.Painter = [&top](TDC& dc) {
      for (int y = 0; y < 80; ++y)
        dc.FillRect({0, y, 100, y + 1}, TBrush(RGB((top + y) % 256, (top + y) / 256, 7)));
    };
    window.Invalidate(true);
    window.UpdateWindow();
    for (size_t step = 0; step < c.steps.size(); ++step) {
      const int dy = c.steps[step];
      if (dy == 0) {
        window.Invalidate(true);
      } else {
        top -= dy;
        window.ScrollWindow(0, dy);
      }
      window.UpdateWindow();
      const QImage pixels = Pixels(window.HWindow);
      for (int y = 0; y < 80; ++y)
        ASSERT_EQ(PixelAt(pixels, 50, y), RGB((top + y) % 256, (top + y) / 256, 7))
            << c.name << ", step " << step << ", row " << y;
    }
  }
}

TEST_F(WindowScreenShownTest, QtShowingTheWindowPaintsWhatWasNeverPainted) {
  RecordingWindow window(nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER, Outer);
  window.Create();
  ShowOnScreen(window.HWindow);
  const QImage shown = GrabWindow(System, window.HWindow);
  ASSERT_FALSE(window.PaintRects.empty());
  EXPECT_EQ(PixelAt(shown, 0, 0), RGB(0, 0, 0));  // the border
  EXPECT_TRUE(AllPixels(shown, {1, 1, 99, 79}, Red));

  // What is invalid gets painted when Qt next draws, as a window gets WM_PAINT
  // once the program is idle.
  window.PaintColor = Blue;
  window.InvalidateRect({0, 0, 10, 10}, false);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.PaintRects.back(), (TRect{0, 0, 10, 10}));
  EXPECT_TRUE(AllPixels(Pixels(window.HWindow), {0, 0, 10, 10}, Blue));
}

// The regions Qt paints a widget in.
class PaintRegions final : public QObject {
 public:
  explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted |= static_cast<QPaintEvent*>(event)->region();
    return false;
  }

  QRegion Painted;
};

// A program may repaint far more than it changes (a whole view for one
// box): Qt is asked to show again only the rows whose pixels differ from
// what it showed, and an erase that the paint covers again changes nothing.
TEST_F(WindowScreenShownTest, QtShowsAgainOnlyWhatAPaintChanged) {
  RecordingWindow window(nullptr, WS_POPUP | WS_VISIBLE, Outer);
  window.Create();
  ShowOnScreen(window.HWindow);
  {
    // Qt's own first paint of the new window shows every pixel.
    const PaintRegions first(Client(window.HWindow));
    for (int pass = 0; pass < 10 && first.Painted.isEmpty(); ++pass)
      QCoreApplication::processEvents();
    ASSERT_FALSE(first.Painted.isEmpty());
  }
  const TRect changed{20, 30, 40, 40};
  window.Painter = [&](TDC& dc) {
    dc.FillRect(WholeClient, TBrush(Red));
    dc.FillRect(changed, TBrush(Blue));
  };
  const PaintRegions shown(Client(window.HWindow));
  window.Invalidate(true);
  window.UpdateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.Painted, QRegion(0, 30, 100, 10)) << "the rows that changed";
  EXPECT_TRUE(AllPixels(GrabWindow(System, window.HWindow), changed, Blue));

  const PaintRegions again(Client(window.HWindow));
  window.Invalidate(true);
  window.UpdateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(again.Painted.isEmpty());
}

}  // namespace
