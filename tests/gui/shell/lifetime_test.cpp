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
#include "tests/gui/shell/command_probe_app.h"
#include "tests/gui/shell/shell_fixture.h"

namespace {

struct ShowCase {
  int Requested;
  int Used;
  bool Minimized;
};

class ShowStateTest : public ShellTest, public testing::WithParamInterface<ShowCase> {};

// Only a request for a minimized window is honoured.
TEST_P(ShowStateTest, FrameOpensNormalUnlessAskedToBeMinimized) {
  Start(GetParam().Requested);
  EXPECT_EQ(App().nCmdShow, GetParam().Used);
  EXPECT_TRUE(FrameWidget()->isVisible());
  EXPECT_EQ(FrameWidget()->isMinimized(), GetParam().Minimized);
  EXPECT_FALSE(FrameWidget()->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(Starts, ShowStateTest,
                         testing::Values(ShowCase{SW_HIDE, SW_SHOWNORMAL, false},
                                         ShowCase{SW_SHOWNORMAL, SW_SHOWNORMAL, false},
                                         ShowCase{SW_SHOWMINIMIZED, SW_SHOWMINIMIZED, true},
                                         ShowCase{SW_SHOWMAXIMIZED, SW_SHOWNORMAL, false},
                                         ShowCase{SW_SHOWMINNOACTIVE, SW_SHOWNORMAL, false}));

class EndTest : public ShellTest, public testing::WithParamInterface<const char*> {
 protected:
  void End(const std::string& how) {
    if (how == "Exit") Choose(0, 0);
    if (how == "AltF4") PressKey(Qt::Key_F4, Qt::AltModifier);
    if (how == "Close") FrameWidget()->close();
  }
};

TEST_P(EndTest, ClosesTheFrameAndEndsRunWithItsExitCode) {
  const std::string how = GetParam();
  EXPECT_EQ(RunWhile([&] { End(how); }), 0);
  EXPECT_EQ(App().MainWindow->HWindow, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndTest, testing::Values("Exit", "AltF4", "Close"));

// The program as the start-up code runs it.
TEST_F(ShellTest, OwlMainReturnsWhatRunReturns) {
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
  QMetaObject::invokeMethod(
      qApp,
      [] {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->isVisible()) top->close();
      },
      Qt::QueuedConnection);
  EXPECT_EQ(OwlMain(0, nullptr), 0);
}

class FailingStartApp : public TApplication {
 public:
  FailingStartApp() : TApplication("Failing") {}
  void InitMainWindow() override { throw TXWindow("main frame"); }
};

TEST_F(ShellTest, ErrorWhileStartingIsReportedByRun) {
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
  bool Find(TEventInfo& info) override {
    if (info.Msg != WM_COMMAND || info.Id != CM_ABOUT) return zorvexApp::Find(info);
    info.Object = this;
    info.Entry = &Thrower;
    return true;
  }

 private:
  TResponseTableEntry Thrower{WM_COMMAND, CM_ABOUT, [](TEventHandler&, WPARAM, LPARAM) -> LRESULT {
                                throw std::runtime_error("out of memory in a handler");
                              }};
};

TEST_F(ShellTest, ErrorInAHandlerEndsTheLoopAndIsReportedByRun) {
  Construct(SW_SHOWNORMAL, std::make_unique<ThrowingApp>());
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWhile([this] { Choose(3, 0); }), TApplication::RunFailed);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("out of memory in a handler"),
            std::string::npos);
}

// The program's resources with the main menu, the accelerators and the icon
// damaged where each reader checks first.
std::vector<uint8_t> DamagedResources() {
  const std::span<const uint8_t> original = EmbeddedResources();
  std::vector<uint8_t> bytes(original.begin(), original.end());
  const ResourceFile resources(original);
  auto offsetOf = [&](uint16_t type, uint16_t name) {
    return static_cast<size_t>(resources.Find(type, name).value().data() - original.data());
  };
  bytes[offsetOf(RT_MENU, IDM_MAIN)] = 0xFF;  // an unknown template version
  const size_t accelerators = offsetOf(RT_ACCELERATOR, IDA_MAIN);
  const size_t entries = resources.Find(RT_ACCELERATOR, IDA_MAIN)->size() / 8;
  bytes[accelerators + 8 * (entries - 1)] &= 0x7F;      // no entry is marked last
  bytes[offsetOf(RT_GROUP_ICON, IDI_PROGRAM) + 2] = 0;  // not an icon directory
  return bytes;
}

TEST_F(ShellTest, DamagedResourcesAreReportedByNameAndTheProgramGoesOnWithoutThem) {
  static const std::vector<uint8_t> damaged = DamagedResources();
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = damaged});
  // Made before Construct stores the intact resources again.
  auto app = std::make_unique<zorvexApp>();
  Construct(SW_SHOWNORMAL, std::move(app));
  testing::internal::CaptureStderr();
  App().InitInstance();
  const std::string reported = testing::internal::GetCapturedStderr();
  for (const char* resource : {"MENU 100", "ACCELERATORS 100", "GROUP_ICON 1001"})
    EXPECT_NE(reported.find(resource), std::string::npos) << reported;
  EXPECT_TRUE(FrameWidget()->isVisible());
  EXPECT_EQ(MenuBar(), nullptr);
  EXPECT_TRUE(FrameWidget()->windowIcon().isNull());
  PressKey(Qt::Key_F3);
  EXPECT_EQ(StatusBar().ModeIndicatorTexts().size(), 4u);
}

}  // namespace
