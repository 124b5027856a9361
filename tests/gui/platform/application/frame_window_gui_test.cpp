// The main frame: it shows the program's name and icon, and its keys: the six
// accelerators of ACCELERATORS 100 are translated into their commands before
// anything else sees the key, and in the program, where nothing handles them,
// they do nothing at all.

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <algorithm>

#include "platform/embedded_resources.h"
#include "platform/resources/icon_group.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

class FrameWindowGuiTest : public ShellFixture {};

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

TEST_F(FrameWindowGuiTest, AcceleratorKeysReachTheCommandRouteAsTheirCommands) {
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
TEST_F(FrameWindowGuiTest, KeysOfAnotherTopLevelWindowAreNoAccelerators) {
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
TEST_F(FrameWindowGuiTest, AcceleratorKeysDoNothingInTheProgram) {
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

QImage ImageOf(const RgbaImage& image) {
  QImage converted(image.Width, image.Height, QImage::Format_ARGB32);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) converted.setPixel(x, y, image.Pixel(x, y));
  return converted;
}

TEST_F(FrameWindowGuiTest, FrameShowsTheProgramsNameAndIcon) {
  Start();
  EXPECT_EQ(FrameWidget()->windowTitle(), "Option Tree Test");
  const ResourceFile resources(EmbeddedResources());
  const std::optional<std::vector<RgbaImage>> images = LoadIconGroup(resources, IDI_PROGRAM);
  ASSERT_TRUE(images.has_value());
  const QIcon icon = FrameWidget()->windowIcon();
  ASSERT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  const QImage shown = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_TRUE(std::ranges::any_of(*images,
                                  [&](const RgbaImage& image) { return ImageOf(image) == shown; }));
}

}  // namespace
