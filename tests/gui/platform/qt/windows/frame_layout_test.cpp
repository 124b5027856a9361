// Outer and client rectangles: border and window scroll bars lie inside the
// outer size, hidden bars give their room back, and positions agree between
// screen and client coordinates.

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include "platform/control.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/support/case_name.h"

namespace {

class WindowPlacementTest : public GuiTest {};
class WindowCreationTest : public GuiTest {};

constexpr TRect ParentOuter{50, 40, 450, 340};
constexpr TRect ChildOuter{10, 20, 210, 170};  // 200 x 150 in the parent's client area

int BarExtent() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

struct FrameCase {
  const char* Name;
  DWORD Style;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.Name; }

class FrameGeometryTest : public GuiTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameGeometryTest, ClientIsWhatBorderAndVisibleBarsLeave) {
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
    Styles, FrameGeometryTest,
    testing::Values(FrameCase{"Plain", 0}, FrameCase{"Border", WS_BORDER},
                    FrameCase{"Horizontal", WS_HSCROLL}, FrameCase{"Vertical", WS_VSCROLL},
                    FrameCase{"BothBars", WS_HSCROLL | WS_VSCROLL},
                    FrameCase{"BorderAndBothBars", WS_BORDER | WS_HSCROLL | WS_VSCROLL}),
    CaseName());

TEST_F(WindowPlacementTest, ScreenAndClientCoordinatesAgreeThroughABorderedParent) {
  RecordingWindow parent(nullptr, WS_POPUP | WS_BORDER, ParentOuter);
  parent.Create();
  RecordingWindow child(&parent, WS_CHILD | WS_VISIBLE, ChildOuter);
  child.Create();

  EXPECT_EQ(parent.GetWindowRect(), ParentOuter);
  // The parent's client area starts inside its border.
  EXPECT_EQ(child.GetWindowRect(), ChildOuter.OffsetBy(ParentOuter.left + 1, ParentOuter.top + 1));
  const TRect outer = child.GetWindowRect();
  EXPECT_EQ(System.ScreenToClient(parent.HWindow, {outer.left, outer.top}), (TPoint{10, 20}));
  EXPECT_EQ(System.ScreenToClient(child.HWindow, {outer.left, outer.top}), (TPoint{0, 0}));
}

TEST_F(WindowPlacementTest, AControlAttachesToAStaticPlaceholderWithItsPositionAndOuterSize) {
  RecordingWindow dialog(nullptr, WS_POPUP | WS_BORDER, ParentOuter);
  dialog.Create();
  CREATESTRUCT cs;
  cs.ClassName = "STATIC";
  cs.Title = "pos and size of the option tree control";
  cs.Style = WS_CHILD | WS_VISIBLE | WS_BORDER;
  cs.X = 15;
  cs.Y = 16;
  cs.W = 202;
  cs.H = 174;
  cs.Parent = dialog.HWindow;
  cs.Id = 101;
  const HWND placeholder = System.CreateWindowEx(cs, nullptr);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 101), placeholder);
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 102), nullptr);
  EXPECT_EQ(System.GetParent(placeholder), dialog.HWindow);

  TControl control(&dialog, 101);
  control.Create();
  EXPECT_EQ(control.HWindow, placeholder);
  EXPECT_EQ((TRect{control.Attr.X, control.Attr.Y, control.Attr.X + control.Attr.W,
                   control.Attr.Y + control.Attr.H}),
            (TRect{15, 16, 217, 190}));

  control.Destroy();
  EXPECT_FALSE(System.IsWindow(placeholder));
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 101), nullptr);
}

TEST_F(WindowCreationTest, CreationFailsForWindowsThatCannotExist) {
  CREATESTRUCT orphan;
  orphan.ClassName = "FrameworkWindow";
  orphan.Style = WS_CHILD;
  RecordingWindow object(nullptr, 0, {});
  EXPECT_EQ(System.CreateWindowEx(orphan, &object), nullptr) << "a child without a parent";

  CREATESTRUCT unknown;
  unknown.ClassName = "NoSuchClass";
  EXPECT_EQ(System.CreateWindowEx(unknown, nullptr), nullptr)
      << "an unknown class without an object";

  CREATESTRUCT staleParent;
  staleParent.ClassName = "STATIC";
  staleParent.Style = WS_CHILD;
  staleParent.Parent = reinterpret_cast<HWND>(std::uintptr_t{999999});
  EXPECT_EQ(System.CreateWindowEx(staleParent, nullptr), nullptr) << "a parent that is no window";
}

}  // namespace
