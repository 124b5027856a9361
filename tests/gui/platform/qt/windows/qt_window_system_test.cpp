// The Qt window system's windows: where they are made and placed, how they
// show, what reaches them, and how they go (WM_DESTROY reaches the window and
// then its children, every handle of the branch goes dead, and dead handles
// are harmless).

#include "platform/control.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

// Drives the window system through RecordingWindow objects and the handles they hold after Create,
// then checks both ends: the messages an object recorded and the state of the Qt widget behind its
// handle. A window has to be created before its handle means anything, and a child needs a parent
// that exists. Reaction, where a test sets it, plays the program's answer to a message. Tests
// about destruction copy the handle first, so that they can still ask System about it afterwards.
class QtWindowSystemTest : public GuiFixture {};

// The four numbers are edges (left, top, right, bottom), so this window is 400 x 300 on the
// screen.
constexpr TRect ParentOuter{50, 40, 450, 340};
constexpr TRect ChildOuter{10, 20, 210, 170};  // 200 x 150 in the parent's client area

TEST_F(QtWindowSystemTest, DestroyingAWindowTakesItsChildrenAndLeavesDeadHandlesHarmless) {
  RecordingWindow frame(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 310, 210});
  RecordingWindow child(&frame, WS_CHILD | WS_VISIBLE, {5, 5, 105, 105});
  std::vector<const RecordingWindow*> destroyed;
  // Each reaction captures its own window pointer by value but shares the one list, so the list
  // shows the order in which WM_DESTROY arrived.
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
  // The comparison is ordered: the frame has to hear of its end before the child does.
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
  // A message to a dead handle is answered with 0.
  EXPECT_EQ(System.SendMessage(childHandle, WM_COMMAND, IDOK, 0), 0);
  EXPECT_TRUE(child.PaintRects.empty());
  System.DestroyWindow(childHandle);
  // Still two entries: destroying a dead handle must not send WM_DESTROY a second time.
  EXPECT_EQ(destroyed.size(), 2u);
}

TEST_F(QtWindowSystemTest, ClosingATopLevelWindowAsksTheProgram) {
  RecordingWindow frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {10, 10, 310, 210});
  frame.Create();
  ShowOnScreen(frame.HWindow);
  // QWidget::close hides a widget unless its close event is refused. With no reaction set, the
  // frame must get WM_CLOSE and yet stay visible.
  Widget(frame.HWindow)->close();
  EXPECT_EQ(frame.Received(WM_CLOSE).size(), 1u);
  EXPECT_TRUE(Widget(frame.HWindow)->isVisible()) << "the program did not agree";

  // Now the program agrees by destroying the frame while close() is still running, so the window
  // goes away in the middle of its own close event.
  frame.Reaction = [&frame](const RecordedMessage& m) {
    if (m.Msg == WM_CLOSE) frame.Destroy();
  };
  const HWND handle = frame.HWindow;
  Widget(handle)->close();
  EXPECT_FALSE(System.IsWindow(handle));
}

// Qt calls a child visible only while its ancestors are visible too, so the children are checked
// after the frame is shown. Otherwise the child with WS_VISIBLE would look hidden as well.
TEST_F(QtWindowSystemTest, ShowStatesComeFromTheStyleAndFromShowWindow) {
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

// The outer size is 1 x 0, less than the border and scroll bar need. The client area must come out
// as an empty rectangle, not one with negative sides.
TEST_F(QtWindowSystemTest, AWindowWithoutAreaPaintsNothingAndComesToNoHarm) {
  RecordingWindow empty(nullptr, WS_POPUP | WS_BORDER | WS_VSCROLL, {0, 0, 1, 0});
  empty.Create();
  empty.Invalidate();
  empty.UpdateWindow();
  empty.ScrollWindow(0, -5);
  EXPECT_EQ(empty.GetClientRect(), TRect{});
  EXPECT_TRUE(empty.PaintRects.empty()) << "nothing to paint";
}

// The first window is destroyed before the second is made, as two living windows would have
// different handles anyway.
TEST_F(QtWindowSystemTest, HandlesAreNeverReused) {
  RecordingWindow first(nullptr, WS_POPUP, {0, 0, 10, 10});
  first.Create();
  const HWND old = first.HWindow;
  first.Destroy();
  RecordingWindow second(nullptr, WS_POPUP, {0, 0, 10, 10});
  second.Create();
  EXPECT_NE(second.HWindow, old);
  EXPECT_FALSE(System.IsWindow(old));
}

TEST_F(QtWindowSystemTest, SendMessageReachesTheWindowObjectAtOnce) {
  RecordingWindow window(nullptr, WS_POPUP, {0, 0, 10, 10});
  window.Create();
  // No events are processed before the checks, so a message that was merely queued would fail
  // them.
  System.SendMessage(window.HWindow, WM_COMMAND, IDOK, 42);
  ASSERT_EQ(window.Received(WM_COMMAND).size(), 1u);
  EXPECT_EQ(window.Received(WM_COMMAND)[0].L, 42);
}

TEST_F(QtWindowSystemTest, ScreenAndClientCoordinatesAgreeThroughABorderedParent) {
  RecordingWindow parent(nullptr, WS_POPUP | WS_BORDER, ParentOuter);
  parent.Create();
  // The parent already exists when this child is constructed, so the child needs its own Create.
  RecordingWindow child(&parent, WS_CHILD | WS_VISIBLE, ChildOuter);
  child.Create();

  EXPECT_EQ(parent.GetWindowRect(), ParentOuter);
  // The parent's client area starts inside its border.
  EXPECT_EQ(child.GetWindowRect(), ChildOuter.OffsetBy(ParentOuter.left + 1, ParentOuter.top + 1));
  const TRect outer = child.GetWindowRect();
  // The parent's client area starts at (51, 41), so the child's corner lies at (61, 61) on the
  // screen, and 61 - 51 = 10, 61 - 41 = 20. The child has no border, so the same point is (0, 0)
  // in its own client area.
  EXPECT_EQ(System.ScreenToClient(parent.HWindow, {outer.left, outer.top}), (TPoint{10, 20}));
  EXPECT_EQ(System.ScreenToClient(child.HWindow, {outer.left, outer.top}), (TPoint{0, 0}));
}

TEST_F(QtWindowSystemTest, AControlAttachesToAStaticPlaceholderWithItsPositionAndOuterSize) {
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
  // No window object is passed: the placeholder is a bare window, known by its parent and id only.
  const HWND placeholder = System.CreateWindowEx(cs, nullptr);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 101), placeholder);
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 102), nullptr);
  EXPECT_EQ(System.GetParent(placeholder), dialog.HWindow);

  // The control is given just the dialog and the id. Create must find the window already there and
  // take it over, not make a second one.
  TControl control(&dialog, 101);
  control.Create();
  EXPECT_EQ(control.HWindow, placeholder);
  // Attr holds a position and a size, turned into edges here: 15 + 202 = 217 and 16 + 174 = 190.
  EXPECT_EQ((TRect{control.Attr.X, control.Attr.Y, control.Attr.X + control.Attr.W,
                   control.Attr.Y + control.Attr.H}),
            (TRect{15, 16, 217, 190}));

  // The control now owns the placeholder's window, so destroying the control also frees the id in
  // the dialog.
  control.Destroy();
  EXPECT_FALSE(System.IsWindow(placeholder));
  EXPECT_EQ(System.GetDlgItem(dialog.HWindow, 101), nullptr);
}

TEST_F(QtWindowSystemTest, CreationFailsForWindowsThatCannotExist) {
  CREATESTRUCT orphan;
  orphan.ClassName = "FrameworkWindow";
  orphan.Style = WS_CHILD;
  // An object is supplied, so that the absent parent is the reason for the failure.
  RecordingWindow object(nullptr, 0, {});
  EXPECT_EQ(System.CreateWindowEx(orphan, &object), nullptr) << "a child without a parent";

  CREATESTRUCT unknown;
  unknown.ClassName = "NoSuchClass";
  EXPECT_EQ(System.CreateWindowEx(unknown, nullptr), nullptr)
      << "an unknown class without an object";

  CREATESTRUCT staleParent;
  staleParent.ClassName = "STATIC";
  staleParent.Style = WS_CHILD;
  // A made-up number, not a handle from any creation in this test. It has to be looked up and
  // rejected, never followed as a pointer.
  staleParent.Parent = reinterpret_cast<HWND>(std::uintptr_t{999999});
  EXPECT_EQ(System.CreateWindowEx(staleParent, nullptr), nullptr) << "a parent that is no window";
}

}  // namespace
