// The same device-context calls give the same pixels on a Qt window as on
// the in-memory surface, for every drawing operation but text.

#include <functional>

#include "platform/dc.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/support/memory_surface.h"

namespace {

class QtPaintSurfaceTest : public GuiFixture {};

constexpr int Width = 120;
constexpr int Height = 90;
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Cyan = RGB(0, 255, 255);

// Ends of lines from a centre: axis-parallel, diagonal and in between.
constexpr TPoint LineEnds[] = {{20, 0},  {20, 20},  {0, 20}, {-20, 20}, {-20, 0},  {-20, -20},
                               {0, -20}, {20, -20}, {20, 7}, {-7, 20},  {-20, -7}, {7, -20}};
constexpr TPoint Pixels[] = {{4, 4}, {4, 5}, {5, 4}, {5, 5}, {0, 0}, {Width - 1, Height - 1}};

void Line(TDC& dc, int x0, int y0, int x1, int y1) {
  dc.MoveTo(x0, y0);
  dc.LineTo(x1, y1);
}

// Lines from one centre in all eight directions, axis-parallel, diagonal and
// in between, some running off the surface; outlines with and without a
// fill and with the null pen; fills, empty and inverted ones too; pixels.
void DrawFixture(TDC& dc) {
  dc.SelectObject(TPen(Black));
  const int cx = 30;
  const int cy = 30;
  for (const TPoint& d : LineEnds) Line(dc, cx, cy, cx + d.x, cy + d.y);
  Line(dc, 100, 80, 140, 120);  // off the bottom right
  Line(dc, 5, 5, -10, 5);       // off the left edge
  dc.RestorePen();

  dc.SelectObject(TPen(Grey));
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle({60, 5, 73, 18});  // a 13 x 13 box outline
  Line(dc, 60, 5, 72, 17);        // its diagonals, end points left out
  Line(dc, 60, 17, 72, 5);
  dc.RestoreBrush();
  dc.SelectObject(TBrush(Cyan));
  dc.Rectangle({80, 5, 100, 25});
  dc.Rectangle({110, 80, 130, 100});  // clipped by the surface
  dc.RestoreBrush();
  dc.RestorePen();
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle({60, 30, 70, 40});
  dc.RestorePen();

  dc.FillRect({61, 50, 72, 61}, TBrush(Grey));
  dc.FillRect({80, 50, 80, 70}, TBrush(Black));  // empty
  dc.FillRect({95, 70, 85, 50}, TBrush(Black));  // inverted
  dc.FillRect({-5, 85, 10, 95}, TBrush(Cyan));   // partly outside
  for (const TPoint& p : Pixels) dc.SetPixel(p.x, p.y, Cyan);
  dc.SetPixel(-1, 3, Black);
  dc.SetPixel(Width, 3, Black);
}

TEST_F(QtPaintSurfaceTest, EveryNonTextOperationGivesTheSamePixelsAsTheMemorySurface) {
  MemorySurface memory(Width, Height);
  {
    TDC dc(&memory);
    DrawFixture(dc);
  }

  RecordingWindow window(nullptr, WS_POPUP, {0, 0, Width, Height});
  window.Painter = DrawFixture;
  window.Create();
  window.UpdateWindow();
  const QImage pixels = Pixels(window.HWindow);
  ASSERT_EQ(pixels.size(), QSize(Width, Height));

  int differing = 0;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      if (PixelAt(pixels, x, y) != memory.Pixel(x, y)) {
        if (++differing <= 10) ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
      }
  EXPECT_EQ(differing, 0);
}

}  // namespace
