// Real mouse input through Qt's own delivery: presses become WM_LBUTTONDOWN
// with MK_ flags and the client point in two signed 16-bit words, and the
// second press of a double click becomes WM_LBUTTONDBLCLK.

#include <QCoreApplication>
#include <QWindow>

#include "tests/gui/support/gui_fixture.h"
#include "tests/support/case_name.h"

namespace {

TPoint PointOf(LPARAM l) {
  const auto words = static_cast<uint32_t>(l);
  return {static_cast<int16_t>(LOWORD(words)), static_cast<int16_t>(HIWORD(words))};
}

class ClientAreaTest : public GuiFixture {
 protected:
  void SetUp() override {
    frame.Create();
    child.Create();
    ShowOnScreen(frame.HWindow);
  }

  std::vector<UINT> MessageKinds() const {
    std::vector<UINT> kinds;
    for (const RecordedMessage& m : child.Messages)
      if (m.Msg != WM_SETFOCUS) kinds.push_back(m.Msg);
    return kinds;
  }

  RecordingWindow frame{nullptr, WS_POPUP | WS_VISIBLE, {40, 40, 440, 340}};
  // Bordered and with bars, so that the client area is not the outer rectangle.
  RecordingWindow child{
      &frame, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL, {30, 20, 230, 180}};
};

struct PressCase {
  const char* Name;
  Qt::KeyboardModifiers Modifiers;
  WPARAM Flags;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.Name; }

class ClientAreaPressTest : public ClientAreaTest, public testing::WithParamInterface<PressCase> {};

TEST_P(ClientAreaPressTest, APressGivesTheClientPointAndTheKeyFlags) {
  MousePress(Client(child.HWindow), {17, 9}, Qt::LeftButton, GetParam().Modifiers);
  MouseRelease(Client(child.HWindow), {17, 9}, Qt::LeftButton, GetParam().Modifiers);
  const std::vector<RecordedMessage> downs = child.Received(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].W, GetParam().Flags);
  EXPECT_EQ(PointOf(downs[0].L), (TPoint{17, 9}));
  const std::vector<RecordedMessage> ups = child.Received(WM_LBUTTONUP);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].W, GetParam().Flags & ~MK_LBUTTON);
  EXPECT_TRUE(frame.Received(WM_LBUTTONDOWN).empty()) << "the child's press is the child's alone";
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, ClientAreaPressTest,
    testing::Values(PressCase{"Plain", Qt::NoModifier, MK_LBUTTON},
                    PressCase{"Shift", Qt::ShiftModifier, MK_LBUTTON | MK_SHIFT},
                    PressCase{"Control", Qt::ControlModifier, MK_LBUTTON | MK_CONTROL},
                    PressCase{"Both", Qt::ShiftModifier | Qt::ControlModifier,
                              MK_LBUTTON | MK_SHIFT | MK_CONTROL}),
    CaseName());

TEST_F(ClientAreaTest, TheSecondPressOfADoubleClickIsADoubleClickMessage) {
  MouseDoubleClick(Client(child.HWindow), {100, 50});
  EXPECT_EQ(MessageKinds(),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  EXPECT_EQ(PointOf(child.Received(WM_LBUTTONDBLCLK).at(0).L), (TPoint{100, 50}));
}

TEST_F(ClientAreaTest, ThePointIsRelativeToTheClientAreaOfTheWindowUnderTheMouse) {
  // Inside the child's border: client (0, 0) is one pixel in from its outer corner.
  MouseClick(Widget(child.HWindow), {1, 1});
  EXPECT_EQ(PointOf(child.Received(WM_LBUTTONDOWN).at(0).L), (TPoint{0, 0}));
  // Beside the child, in the frame's client area.
  MouseClick(Client(frame.HWindow), {5, 200});
  EXPECT_EQ(PointOf(frame.Received(WM_LBUTTONDOWN).at(0).L), (TPoint{5, 200}));
}

TEST_F(ClientAreaTest, SetFocusMovesTheFocusAndTellsTheWindow) {
  EXPECT_EQ(System.SetFocus(child.HWindow), nullptr);
  EXPECT_EQ(System.GetFocus(), child.HWindow);
  EXPECT_EQ(child.Received(WM_SETFOCUS).size(), 1u);
  EXPECT_EQ(child.SetFocus(), child.HWindow);
  EXPECT_EQ(child.Received(WM_SETFOCUS).size(), 1u) << "no message when nothing changes";
  EXPECT_EQ(System.SetFocus(frame.HWindow), child.HWindow);
  EXPECT_EQ(System.GetFocus(), frame.HWindow);
  // A click alone does not take the focus; the program does that.
  MouseClick(Client(child.HWindow), {10, 10});
  EXPECT_EQ(System.GetFocus(), frame.HWindow);
}

// Qt shows a window's pixels at its update request: what is invalid by then
// is painted first, so that one showing holds it, and the later idle paint
// finds nothing left to do.
TEST_F(ClientAreaTest, WhatIsInvalidIsPaintedBeforeQtShowsTheWindow) {
  const size_t paints = child.PaintRects.size();
  child.InvalidateRect({5, 5, 25, 15}, false);
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(Widget(frame.HWindow)->windowHandle(), &request);
  ASSERT_EQ(child.PaintRects.size(), paints + 1);
  EXPECT_EQ(child.PaintRects.back(), (TRect{5, 5, 25, 15}));
  QCoreApplication::processEvents();
  EXPECT_EQ(child.PaintRects.size(), paints + 1) << "painted again when idle";
}

}  // namespace
