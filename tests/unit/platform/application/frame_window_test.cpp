// The command route of a frame: the focus window and its parents, then the
// frame, then the application; the first table holding the id runs it, and a
// command that none holds is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application/application.h"
#include "platform/application/frame_window.h"
#include "platform/application/framework_ids.h"
#include "tests/support/recording_window_system.h"

namespace {

std::vector<std::string> Handled;

// A response table entry that notes who ran the command.
template <class T>
TResponseTableEntry Note(UINT id) {
  return {WM_COMMAND, id, [](TEventHandler& handler, WPARAM, LPARAM) -> LRESULT {
            Handled.push_back(static_cast<T&>(handler).Who);
            return 0;
          }};
}

class RouteApp : public TApplication {
 public:
  RouteApp() : TApplication("Route") {}
  std::string Who = "application";
  static const TResponseTable& ResponseTable() {
    static const TResponseTable table(&TApplication::ResponseTable(),
                                      {Note<RouteApp>(501), Note<RouteApp>(502)});
    return table;
  }
  bool Find(TEventInfo& info) override { return ResponseTable().Find(*this, info); }
};

class RouteFrame : public TFrameWindow {
 public:
  RouteFrame() : TFrameWindow(nullptr, "Frame") {}
  std::string Who = "frame";
  bool MayClose = true;
  bool CanClose() override { return MayClose; }
  static const TResponseTable& ResponseTable() {
    static const TResponseTable table(
        &TFrameWindow::ResponseTable(),
        {Note<RouteFrame>(502), Note<RouteFrame>(503), Note<RouteFrame>(IDOK)});
    return table;
  }
  bool Find(TEventInfo& info) override { return ResponseTable().Find(*this, info); }
};

class RouteChild : public TWindow {
 public:
  RouteChild(TWindow* parent, std::string who) : TWindow(parent), Who(std::move(who)) {}
  std::string Who;
  static const TResponseTable& ResponseTable() {
    static const TResponseTable table(&TWindow::ResponseTable(),
                                      {Note<RouteChild>(503), Note<RouteChild>(504)});
    return table;
  }
  bool Find(TEventInfo& info) override { return ResponseTable().Find(*this, info); }
};

class FrameWindowTest : public testing::Test {
 protected:
  FrameWindowTest() {
    Handled.clear();
    app.MainWindow = frame;
    frame->Create();
  }

  std::vector<std::string> Send(UINT id, LPARAM control = 0) {
    Handled.clear();
    System.SendMessage(frame->HWindow, WM_COMMAND, MAKEWPARAM(static_cast<int>(id), 0), control);
    return Handled;
  }

  RecordingWindowSystem System;
  WindowSystemScope Scope{System};
  RouteApp app;
  RouteFrame* frame = new RouteFrame;
  RouteChild* outer = new RouteChild(frame, "outer child");
  RouteChild* inner = new RouteChild(outer, "inner child");
};

using Route = std::vector<std::string>;

TEST_F(FrameWindowTest, FirstTableAlongTheRouteRunsTheCommand) {
  System.SetFocus(inner->HWindow);
  EXPECT_EQ(Send(503), Route{"inner child"});  // the focus before its parents and the frame
  EXPECT_EQ(Send(502), Route{"frame"});        // the frame before the application
  EXPECT_EQ(Send(501), Route{"application"});
  EXPECT_EQ(Send(505), Route{});  // nobody: dropped
  EXPECT_NE(frame->HWindow, nullptr);
}

TEST_F(FrameWindowTest, RouteStartsAtTheFocusOnlyInsideTheFrame) {
  TWindow elsewhere(nullptr);
  elsewhere.Attr.Style = WS_OVERLAPPEDWINDOW;
  elsewhere.Create();
  System.SetFocus(elsewhere.HWindow);
  EXPECT_EQ(Send(504), Route{});
  EXPECT_EQ(Send(503), Route{"frame"});
  System.SetFocus(outer->HWindow);
  EXPECT_EQ(Send(504), Route{"outer child"});
}

// A control's notification goes to the frame's own table only; a menu's
// command 1 takes the route like any other.
TEST_F(FrameWindowTest, NotificationsFromControlsTakeNoRoute) {
  const LPARAM control = 7;
  EXPECT_EQ(Send(501, control), Route{});
  EXPECT_EQ(Send(IDOK, control), Route{"frame"});
  System.SetFocus(inner->HWindow);
  EXPECT_EQ(Send(503, control), Route{"frame"});
}

TEST_F(FrameWindowTest, ExitIsTheFramesOwnAndClosesIt) {
  System.SetFocus(inner->HWindow);
  EXPECT_EQ(Send(CM_EXIT), Route{});
  EXPECT_EQ(frame->HWindow, nullptr);
  EXPECT_EQ(inner->HWindow, nullptr);
}

TEST_F(FrameWindowTest, FrameThatMayNotCloseStaysOpen) {
  frame->MayClose = false;
  Send(CM_EXIT);
  System.SendMessage(frame->HWindow, WM_CLOSE, 0, 0);
  EXPECT_NE(frame->HWindow, nullptr);
}

}  // namespace
