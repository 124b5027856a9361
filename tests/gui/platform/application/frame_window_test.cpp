// Keys on the main frame: the six accelerators of ACCELERATORS 100 are
// translated into their commands before anything else sees the key, and in
// the program, where nothing handles them, they do nothing at all.

#include <QApplication>
#include <QTest>

#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

class AcceleratorKeyTest : public ShellTest {};

struct AcceleratorCase {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  UINT Command;
};

const AcceleratorCase Accelerators[] = {
    {Qt::Key_Delete, Qt::ShiftModifier, 24322},  {Qt::Key_Insert, Qt::ControlModifier, 24323},
    {Qt::Key_Insert, Qt::ShiftModifier, 24324},  {Qt::Key_Delete, Qt::ControlModifier, 24326},
    {Qt::Key_Backspace, Qt::AltModifier, 24321}, {Qt::Key_F3, Qt::NoModifier, 24353},
};

constexpr UINT AcceleratorNotification = 1;

int VisibleTopLevels() {
  int count = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) count += top->isVisible() ? 1 : 0;
  return count;
}

TEST_F(AcceleratorKeyTest, AcceleratorKeysReachTheCommandRouteAsTheirCommands) {
  auto probe = std::make_unique<CommandProbeApp>();
  CommandProbeApp& app = *probe;
  Construct(SW_SHOWNORMAL, std::move(probe));
  App().InitInstance();
  for (const AcceleratorCase& accelerator : Accelerators) {
    app.Commands.clear();
    PressKey(accelerator.Key, accelerator.Modifiers);
    EXPECT_EQ(
        app.Commands,
        (std::vector<CommandProbeApp::Received>{{accelerator.Command, AcceleratorNotification}}));
  }
  // Keys of no entry are no commands.
  app.Commands.clear();
  for (auto [key, modifiers] : {std::pair{Qt::Key_Delete, Qt::KeyboardModifiers()},
                                std::pair{Qt::Key_F3, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                std::pair{Qt::Key_Insert, Qt::KeyboardModifiers()}})
    PressKey(key, modifiers);
  EXPECT_TRUE(app.Commands.empty());
}

// A dialog's keys, say, are its own: even owned by the frame, another
// top-level window does not take the frame's accelerators.
TEST_F(AcceleratorKeyTest, KeysOfAnotherTopLevelWindowAreNoAccelerators) {
  auto probe = std::make_unique<CommandProbeApp>();
  CommandProbeApp& app = *probe;
  Construct(SW_SHOWNORMAL, std::move(probe));
  App().InitInstance();
  auto* owned = new TWindow(&Frame(), "Owned");
  owned->Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  owned->Attr.W = 200;
  owned->Attr.H = 100;
  owned->Create();
  QTest::keyClick(Widget(owned->HWindow)->windowHandle(), Qt::Key_F3);
  EXPECT_TRUE(app.Commands.empty());
  PressKey(Qt::Key_F3);
  EXPECT_EQ(app.Commands.size(), 1u);
}

// An error on the way would end the loop early, with RunFailed.
TEST_F(AcceleratorKeyTest, AcceleratorKeysDoNothingInTheProgram) {
  const int exitCode = RunWhile([this] {
    const int windows = VisibleTopLevels();
    for (const AcceleratorCase& accelerator : Accelerators)
      PressKey(accelerator.Key, accelerator.Modifiers);
    QCoreApplication::processEvents();
    EXPECT_NE(FrameWindow(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), windows);
    EXPECT_EQ(StatusBar().GetHintText(), "");
    Choose(0, 0);
  });
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
