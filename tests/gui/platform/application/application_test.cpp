// The program's life: how the frame opens for each start show state, how
// Exit, Alt+F4 and the window's Close end Run with its exit code, and how Run
// reports what goes wrong.

#include <QTest>
#include <stdexcept>

#include "platform/application/frame_window.h"
#include "platform/embedded_resources.h"
#include "platform/program_entry.h"
#include "platform/resources/resource_file.h"
#include "platform/window_exception.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/damaged_resources.h"

namespace {

// Takes the test program through its whole life and checks how its frame opens, what ends its
// message loop, and what Run returns and prints when something throws or resources are damaged.
// Tests begin with Start, or with Construct when they bring their own application object; RunWhile
// carries out a user action while the loop runs and hands back Run's result. Messages are read
// from the captured stderr, so capturing has to begin before the call that reports. For damaged
// resources the startup information is set and the application made before Construct.
class ApplicationTest : public ShellFixture {};

// Requested is passed to Start, and the application's nCmdShow must then hold Used.
struct ShowCase {
  const char* Name;  // the requested show state
  int Requested;
  int Used;
  bool Minimized;
};

class ApplicationShowStateTest : public ShellFixture,
                                 public testing::WithParamInterface<ShowCase> {};

// Only a request for a minimized window is honoured.
TEST_P(ApplicationShowStateTest, FrameOpensNormalUnlessAskedToBeMinimized) {
  Start(GetParam().Requested);
  EXPECT_EQ(App().nCmdShow, GetParam().Used);
  EXPECT_TRUE(FrameWidget()->isVisible());
  EXPECT_EQ(FrameWidget()->isMinimized(), GetParam().Minimized);
  EXPECT_FALSE(FrameWidget()->isMaximized());
}

// SW_SHOWMINNOACTIVE asks for a minimized window too, yet it is expected to open a normal one:
// only the exact value SW_SHOWMINIMIZED keeps the frame minimized. SW_HIDE likewise ends in a
// visible frame.
INSTANTIATE_TEST_SUITE_P(
    Starts, ApplicationShowStateTest,
    testing::Values(ShowCase{"Hide", SW_HIDE, SW_SHOWNORMAL, false},
                    ShowCase{"Normal", SW_SHOWNORMAL, SW_SHOWNORMAL, false},
                    ShowCase{"Minimized", SW_SHOWMINIMIZED, SW_SHOWMINIMIZED, true},
                    ShowCase{"Maximized", SW_SHOWMAXIMIZED, SW_SHOWNORMAL, false},
                    ShowCase{"MinimizedInactive", SW_SHOWMINNOACTIVE, SW_SHOWNORMAL, false}),
    CaseName());

class ApplicationEndTest : public ShellFixture, public testing::WithParamInterface<const char*> {
 protected:
  // A name that matches none of these does nothing, and the loop would then have no reason to end.
  // Keep the strings equal to those in the instantiation below.
  void End(const std::string& how) {
    if (how == "Exit") Choose(0, 0);
    if (how == "AltF4") PressKey(Qt::Key_F4, Qt::AltModifier);
    if (how == "Close") FrameWidget()->close();
  }
};

TEST_P(ApplicationEndTest, ClosesTheFrameAndEndsRunWithItsExitCode) {
  const std::string how = GetParam();
  EXPECT_EQ(RunWhile([&] { End(how); }), 0);
  // The window object outlives its window: MainWindow can still be read, but its handle must be
  // null.
  EXPECT_EQ(App().MainWindow->HWindow, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, ApplicationEndTest, testing::Values("Exit", "AltF4", "Close"),
                         CaseName());

// The program as the start-up code runs it.
TEST_F(ApplicationTest, OwlMainReturnsWhatRunReturns) {
  // OwlMain gets neither a show state nor resources through its arguments, so both are set
  // beforehand.
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
  // OwlMain blocks until the program ends, so the closing is posted before it is called. The
  // queued connection holds the lambda back until an event loop runs; called directly, it would
  // come before the frame exists and nothing would end the loop.
  QMetaObject::invokeMethod(
      qApp,
      [] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->isVisible()) top->close();
      },
      Qt::QueuedConnection);
  EXPECT_EQ(OwlMain(0, nullptr), 0);
}

// Throws before there is a main window, so Run has to turn the exception into RunFailed without a
// frame to fall back on.
class FailingStartApp : public TApplication {
 public:
  FailingStartApp() : TApplication("Failing") {}
  void InitMainWindow() override { throw TXWindow("main frame"); }
};

TEST_F(ApplicationTest, ErrorWhileStartingIsReportedByRun) {
  Construct(SW_SHOWNORMAL, std::make_unique<FailingStartApp>());
  testing::internal::CaptureStderr();
  EXPECT_EQ(App().Run(), TApplication::RunFailed);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Create fail for window main frame"),
            std::string::npos);
}

// A handler's exception leaves Qt's event handling without harm: the loop
// ends and Run reports it.
class ThrowingApp : public zorvexApp {
 public:
  // Takes over only the About command and leaves everything else to zorvexApp, so the rest of the
  // program behaves as usual until that item is chosen.
  bool Find(TEventInfo& info) override {
    if (info.Msg != WM_COMMAND || info.Id != CM_ABOUT) return zorvexApp::Find(info);
    info.Object = this;
    info.Entry = &Thrower;
    return true;
  }

 private:
  // A member and not a local of Find, because info.Entry still points to it after Find has
  // returned.
  TResponseTableEntry Thrower{WM_COMMAND, CM_ABOUT, [](TEventHandler&, WPARAM, LPARAM) -> LRESULT {
                                throw std::runtime_error("out of memory in a handler");
                              }};
};

TEST_F(ApplicationTest, ErrorInAHandlerEndsTheLoopAndIsReportedByRun) {
  Construct(SW_SHOWNORMAL, std::make_unique<ThrowingApp>());
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWhile([this] { Choose(3, 0); }), TApplication::RunFailed);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("out of memory in a handler"),
            std::string::npos);
}

TEST_F(ApplicationTest, DamagedResourcesAreReportedByNameAndTheProgramGoesOnWithoutThem) {
  // Static, so the bytes stay valid beyond the test body for anything that still refers to them.
  static const std::vector<uint8_t> damaged = WithMainFrameResourcesDamaged(EmbeddedResources());
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = damaged});
  // Made before Construct stores the intact resources again.
  auto app = std::make_unique<zorvexApp>();
  Construct(SW_SHOWNORMAL, std::move(app));
  testing::internal::CaptureStderr();
  App().InitInstance();
  const std::string reported = testing::internal::GetCapturedStderr();
  // The whole text is compared, so a second message or a part named twice fails as well.
  EXPECT_EQ(reported,
            "Option Tree Test: Part of the program's resources is missing or damaged: the menu "
            "(MENU 100), the icon (GROUP_ICON 1001) and the keyboard shortcuts (ACCELERATORS "
            "100). The program goes on without them.\n");
  EXPECT_TRUE(FrameWidget()->isVisible());
  EXPECT_EQ(MenuBar(), nullptr);
  EXPECT_TRUE(FrameWidget()->windowIcon().isNull());
  // The shortcut table is gone, so the key must pass without harm; the status bar still answers
  // with its four mode indicators.
  PressKey(Qt::Key_F3);
  EXPECT_EQ(StatusBar().ModeIndicatorTexts().size(), 4u);
}

// Hints that a damaged string table would leave empty are told once, with
// the other parts the frame goes without.
TEST_F(ApplicationTest, DamagedMenuHintsAreToldWithTheOtherMissingParts) {
  // The damage is stacked: the inner call spoils the main frame's resources, the outer one the
  // hint strings in that result.
  static const std::vector<uint8_t> damaged =
      WithHintStringsDamaged(WithMainFrameResourcesDamaged(EmbeddedResources()));
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = damaged});
  auto app = std::make_unique<zorvexApp>();
  Construct(SW_SHOWNORMAL, std::move(app));
  testing::internal::CaptureStderr();
  App().InitInstance();
  // Three parts become four, so the "and" moves from the shortcuts to the menu hints. Comparing
  // the whole text also shows that the hints get no message of their own.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Option Tree Test: Part of the program's resources is missing or damaged: the menu "
            "(MENU 100), the icon (GROUP_ICON 1001), the keyboard shortcuts (ACCELERATORS "
            "100) and the menu hints (STRINGTABLE). The program goes on without them.\n");
}

TEST_F(ApplicationTest, AZeroedDialogTemplateIsToldByNameAsDamaged) {
  static const std::vector<uint8_t> damaged =
      WithDialogTemplateZeroed(EmbeddedResources(), "DLGTEST");
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = damaged});
  auto app = std::make_unique<zorvexApp>();
  Construct(SW_SHOWNORMAL, std::move(app));
  testing::internal::CaptureStderr();
  // The frame does not need this template. The damage comes to light only when a menu command asks
  // for the dialog, so the loop has to be running first.
  EXPECT_EQ(RunWhile([this] { Choose(1, 0); }), TApplication::RunFailed);
  const std::string reported = testing::internal::GetCapturedStderr();
  // The message gives the template's name in lower case, although the damage was requested for
  // DLGTEST.
  EXPECT_NE(reported.find("the dialog template dlgtest has no such control, so it is damaged"),
            std::string::npos)
      << reported;
}

}  // namespace
