// Outer and client rectangles: border and window scroll bars lie inside the
// outer size, hidden bars give their room back, and positions agree between
// screen and client coordinates.

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include "tests/gui/support/gui_fixture.h"
#include "tests/support/case_name.h"

namespace {

constexpr TRect ParentOuter{50, 40, 450, 340};
constexpr TRect ChildOuter{10, 20, 210, 170};  // 200 x 150 in the parent's client area

int BarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

struct FrameCase {
  const char* Name;
  DWORD Style;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.Name; }

class FrameLayoutTest : public GuiFixture, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameLayoutTest, ClientIsWhatBorderAndVisibleBarsLeave) {
  RecordingWindow parent(nullptr, WS_POPUP, ParentOuter);
  parent.Create();
  RecordingWindow child(&parent, WS_CHILD | WS_VISIBLE | GetParam().Style, ChildOuter);
  child.Create();

  const DWORD style = GetParam().Style;
  const int border = (style & WS_BORDER) ? 1 : 0;
  const bool horz = style & WS_HSCROLL;
  const bool vert = style & WS_VSCROLL;
  // A new window's bars have the range 0 to 100 and show.
  EXPECT_EQ(child.GetClientRect(), (TRect{0, 0, 200 - 2 * border - (vert ? BarExtent() : 0),
                                          150 - 2 * border - (horz ? BarExtent() : 0)}));
  EXPECT_EQ(child.GetWindowRect().Width(), 200);
  EXPECT_EQ(child.GetWindowRect().Height(), 150);

  // Empty ranges hide the bars; the client area takes all but the border.
  child.SetScrollRange(SB_HORZ, 0, 0);
  child.SetScrollRange(SB_VERT, 5, 5);
  EXPECT_EQ(child.GetClientRect(), (TRect{0, 0, 200 - 2 * border, 150 - 2 * border}));
  for (int bar : {SB_HORZ, SB_VERT}) {
    QScrollBar* widget = ScrollBarWidget(System, child.HWindow, bar);
    EXPECT_TRUE(widget == nullptr || widget->isHidden());
  }

  // A range again brings the bar back, inside the border at the window's edge.
  child.SetScrollRange(SB_VERT, 0, 10);
  if (vert) {
    QScrollBar* bar = ScrollBarWidget(System, child.HWindow, SB_VERT);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->geometry(),
              QRect(200 - border - BarExtent(), border, BarExtent(), 150 - 2 * border));
    EXPECT_EQ(child.GetClientRect().Width(), 200 - 2 * border - BarExtent());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FrameLayoutTest,
    testing::Values(FrameCase{"Plain", 0}, FrameCase{"Border", WS_BORDER},
                    FrameCase{"Horizontal", WS_HSCROLL}, FrameCase{"Vertical", WS_VSCROLL},
                    FrameCase{"BothBars", WS_HSCROLL | WS_VSCROLL},
                    FrameCase{"BorderAndBothBars", WS_BORDER | WS_HSCROLL | WS_VSCROLL}),
    CaseName());

}  // namespace
