// Destroying windows: WM_DESTROY reaches the window and then its children,
// every handle of the branch goes dead, and dead handles are harmless.

#include <QCursor>
#include <QGuiApplication>

#include "tests/gui/support/gui_fixture.h"

namespace {

class WindowLifetimeTest : public GuiTest {};
class ShowWindowTest : public GuiTest {};
class MessageDeliveryTest : public GuiTest {};
class CursorTest : public GuiTest {};

TEST_F(WindowLifetimeTest, DestroyingAWindowTakesItsChildrenAndLeavesDeadHandlesHarmless) {
  RecordingWindow frame(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 310, 210});
  RecordingWindow child(&frame, WS_CHILD | WS_VISIBLE, {5, 5, 105, 105});
  std::vector<const RecordingWindow*> destroyed;
  for (RecordingWindow* window : {&frame, &child})
    window->Reaction = [&destroyed, window](const RecordedMessage& m) {
      if (m.Msg == WM_DESTROY) destroyed.push_back(window);
    };
  frame.Create();  // creates the child too
  const HWND frameHandle = frame.HWindow;
  const HWND childHandle = child.HWindow;
  ASSERT_TRUE(System.IsWindow(childHandle));
  EXPECT_EQ(System.GetWindowObject(childHandle), &child);

  System.DestroyWindow(frameHandle);
  EXPECT_EQ(destroyed, (std::vector<const RecordingWindow*>{&frame, &child}));
  EXPECT_FALSE(System.IsWindow(frameHandle));
  EXPECT_FALSE(System.IsWindow(childHandle));
  EXPECT_EQ(System.GetWindowObject(childHandle), nullptr);

  // The objects still hold their old handles; nothing they do reaches a window.
  child.InvalidateRect({0, 0, 10, 10});
  child.UpdateWindow();
  child.SetScrollRange(SB_VERT, 0, 10);
  child.SetWindowText("gone");
  EXPECT_EQ(child.GetClientRect(), TRect{});
  EXPECT_EQ(System.GetDlgItem(frameHandle, 0), nullptr);
  EXPECT_EQ(System.SendMessage(childHandle, WM_COMMAND, IDOK, 0), 0);
  EXPECT_TRUE(child.PaintRects.empty());
  System.DestroyWindow(childHandle);
  EXPECT_EQ(destroyed.size(), 2u);
}

TEST_F(WindowLifetimeTest, ClosingATopLevelWindowAsksTheProgram) {
  RecordingWindow frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 310, 210});
  frame.Create();
  ShowOnScreen(frame.HWindow);
  Widget(frame.HWindow)->close();
  EXPECT_EQ(frame.Received(WM_CLOSE).size(), 1u);
  EXPECT_TRUE(Widget(frame.HWindow)->isVisible()) << "the program did not agree";

  frame.Reaction = [&frame](const RecordedMessage& m) {
    if (m.Msg == WM_CLOSE) frame.Destroy();
  };
  const HWND handle = frame.HWindow;
  Widget(handle)->close();
  EXPECT_FALSE(System.IsWindow(handle));
}

TEST_F(ShowWindowTest, ShowStatesComeFromTheStyleAndFromShowWindow) {
  RecordingWindow frame(nullptr, WS_OVERLAPPEDWINDOW, {10, 10, 310, 210});
  RecordingWindow hidden(&frame, WS_CHILD, {5, 5, 50, 50});
  RecordingWindow shown(&frame, WS_CHILD | WS_VISIBLE, {60, 5, 100, 50});
  frame.Create();
  EXPECT_FALSE(Widget(frame.HWindow)->isVisible());
  frame.ShowWindow(SW_SHOWNORMAL);
  EXPECT_TRUE(Widget(frame.HWindow)->isVisible());
  EXPECT_FALSE(Widget(hidden.HWindow)->isVisible());
  EXPECT_TRUE(Widget(shown.HWindow)->isVisible());
  hidden.ShowWindow(SW_SHOW);
  shown.ShowWindow(SW_HIDE);
  EXPECT_TRUE(Widget(hidden.HWindow)->isVisible());
  EXPECT_FALSE(Widget(shown.HWindow)->isVisible());
  frame.ShowWindow(SW_SHOWMINIMIZED);
  EXPECT_TRUE(Widget(frame.HWindow)->isMinimized());
  frame.ShowWindow(SW_HIDE);
  EXPECT_FALSE(Widget(frame.HWindow)->isVisible());
}

TEST_F(WindowLifetimeTest, AWindowWithoutAreaPaintsNothingAndComesToNoHarm) {
  RecordingWindow empty(nullptr, WS_POPUP | WS_BORDER | WS_VSCROLL, {0, 0, 1, 0});
  empty.Create();
  empty.Invalidate();
  empty.UpdateWindow();
  empty.ScrollWindow(0, -5);
  EXPECT_EQ(empty.GetClientRect(), TRect{});
  EXPECT_TRUE(empty.PaintRects.empty()) << "nothing to paint";
}

TEST_F(WindowLifetimeTest, HandlesAreNeverReused) {
  RecordingWindow first(nullptr, WS_POPUP, {0, 0, 10, 10});
  first.Create();
  const HWND old = first.HWindow;
  first.Destroy();
  RecordingWindow second(nullptr, WS_POPUP, {0, 0, 10, 10});
  second.Create();
  EXPECT_NE(second.HWindow, old);
  EXPECT_FALSE(System.IsWindow(old));
}

TEST_F(MessageDeliveryTest, SendMessageReachesTheWindowObjectAtOnce) {
  RecordingWindow window(nullptr, WS_POPUP, {0, 0, 10, 10});
  window.Create();
  System.SendMessage(window.HWindow, WM_COMMAND, IDOK, 42);
  ASSERT_EQ(window.Received(WM_COMMAND).size(), 1u);
  EXPECT_EQ(window.Received(WM_COMMAND)[0].L, 42);
}

TEST_F(CursorTest, TheWaitCursorOverridesTheArrowUntilTheArrowComesBack) {
  const HCURSOR arrow = System.LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR wait = System.LoadCursor(nullptr, IDC_WAIT);
  ASSERT_NE(wait, nullptr);
  EXPECT_NE(wait, arrow);
  EXPECT_EQ(System.LoadCursor(nullptr, 1), nullptr);

  EXPECT_EQ(System.SetCursor(wait), arrow);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(System.SetCursor(wait), wait);
  EXPECT_EQ(System.SetCursor(arrow), wait);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
