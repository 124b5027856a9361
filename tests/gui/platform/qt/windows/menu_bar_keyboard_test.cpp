// The menu by keyboard and what follows a menu's use: F10 or Alt alone
// highlights the first title, the arrows move with each item's hint, Escape
// closes a popup and then leaves; afterwards the frame's keys work again (the toggle keys'
// indicators, accelerators, Alt+F4), however the menu was used.

#include <QApplication>
#include <QTest>

#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

constexpr UINT FindNextCommand = 24353;  // the accelerator F3

class MenuBarKeyboardTest : public ShellFixture {
 protected:
  void SetUp() override {
    auto probe = std::make_unique<CommandProbeApp>();
    Probe = probe.get();
    Construct(SW_SHOWNORMAL, std::move(probe));
  }
  // The frame shown and active, as Run leaves it, without a message loop.
  void Open() {
    App().InitInstance();
    Activate();
  }
  void Activate() {
    FrameWidget()->activateWindow();
    QCoreApplication::processEvents();
  }

  bool OvertypeOn() const { return StatusBar().ModeIndicatorOn(TModeIndicator::Overtype); }
  void AltAlone() {
    QTest::keyPress(FrameWidget()->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(FrameWidget()->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
  }
  // The frame's own keys reach it: no menu holds the focus, the toggle keys
  // light their indicators and accelerators become commands.
  void ExpectFrameTakesKeys() {
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(ActiveTitle(), QString());
    const bool before = OvertypeOn();
    PressKey(Qt::Key_Insert);
    EXPECT_NE(OvertypeOn(), before);
    Probe->Commands.clear();
    PressKey(Qt::Key_F3);
    EXPECT_EQ(Probe->Commands, (std::vector<CommandProbeApp::Received>{{FindNextCommand, 1}}));
  }

  CommandProbeApp* Probe = nullptr;
};

// Escape closes the open popup and leaves its title highlighted, the menu
// still in use; a second Escape leaves the menu, and Insert lights
// overtype again.
TEST_F(MenuBarKeyboardTest, EscapeClosesThePopupFirstAndLeavesTheMenuSecond) {
  Open();
  PressKey(Qt::Key_Insert);
  EXPECT_TRUE(OvertypeOn());
  PressKey(Qt::Key_Insert);
  EXPECT_FALSE(OvertypeOn());
  for (const auto& [mnemonic, title] :
       {std::pair{Qt::Key_F, "&File"}, std::pair{Qt::Key_U, "F&unctionality"}}) {
    SCOPED_TRACE(title);
    Key(mnemonic, Qt::AltModifier);
    ASSERT_NE(OpenPopup(), nullptr);
    Key(Qt::Key_Escape);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(ActiveTitle(), title);
    EXPECT_EQ(QApplication::focusWidget(), MenuBar());
    Key(Qt::Key_Escape);
    ExpectFrameTakesKeys();
  }
}

// Keys pressed while a menu is in use still switch the toggle keys' states.
TEST_F(MenuBarKeyboardTest, ToggleKeysPressedInAMenuCount) {
  Open();
  Key(Qt::Key_F10);
  Key(Qt::Key_Insert);
  Key(Qt::Key_Down);
  Key(Qt::Key_Insert);
  Key(Qt::Key_Insert);
  Key(Qt::Key_Escape);
  Key(Qt::Key_Escape);
  PressKey(Qt::Key_Insert);
  EXPECT_FALSE(OvertypeOn()) << "four presses leave overtype off";
}

// The ways a menu's use ends, by keys and by mouse.
TEST_F(MenuBarKeyboardTest, TheFrameTakesItsKeysAgainAfterEveryUseOfTheMenu) {
  Open();
  const std::vector<std::pair<const char*, std::function<void()>>> uses = {
      {"F10, F10", [this] { Key(Qt::Key_F10), Key(Qt::Key_F10); }},
      {"F10, Escape", [this] { Key(Qt::Key_F10), Key(Qt::Key_Escape); }},
      {"F10, Down, F10", [this] { Key(Qt::Key_F10), Key(Qt::Key_Down), Key(Qt::Key_F10); }},
      {"Alt, Alt", [this] { AltAlone(), AltAlone(); }},
      {"Alt+C, Enter", [this] { Key(Qt::Key_C, Qt::AltModifier), Key(Qt::Key_Return); }},
      {"F10, Down, Left, Enter",
       [this] { Key(Qt::Key_F10), Key(Qt::Key_Down), Key(Qt::Key_Left), Key(Qt::Key_Return); }},
      {"Alt+H, click outside",
       [this] {
         Key(Qt::Key_H, Qt::AltModifier);
         QTest::mouseClick(OpenPopup(), Qt::LeftButton, {}, QPoint(-20, -20));
         QCoreApplication::processEvents();
       }},
      {"click on an item", [this] { Choose(1, 2); }},
  };
  for (const auto& [name, use] : uses) {
    SCOPED_TRACE(name);
    use();
    ExpectFrameTakesKeys();
  }
}

TEST_F(MenuBarKeyboardTest, AltF4ClosesTheFrameAfterAMenuUse) {
  const int exitCode = RunWhile([this] {
    Activate();
    Key(Qt::Key_F, Qt::AltModifier);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    PressKey(Qt::Key_F4, Qt::AltModifier);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(App().MainWindow->HWindow, nullptr);
}

// F10 or Alt alone: the first title with its empty hint; the arrows along
// titles and items, each item with its hint; Escape closes the popup, and
// a second one leaves.
class MenuBarKeyboardEntryTest : public MenuBarKeyboardTest,
                                 public testing::WithParamInterface<bool> {
 protected:
  void Enter() {
    if (GetParam())
      Key(Qt::Key_F10);
    else
      AltAlone();
  }
};

TEST_P(MenuBarKeyboardEntryTest, HighlightsTheFirstTitleAndTheArrowsMoveWithHints) {
  Open();
  StatusBar().SetHintText("Ready");
  Enter();
  EXPECT_EQ(ActiveTitle(), "&File");
  EXPECT_EQ(OpenPopup(), nullptr);
  EXPECT_EQ(StatusBar().GetHintText(), "");
  struct Step {
    Qt::Key Key;
    const char* Title;
    const char* Hint;
  };
  const Step steps[] = {
      {Qt::Key_Right, "F&unctionality", ""},
      {Qt::Key_Down, "F&unctionality", "Use the custom control at its full versatility"},
      {Qt::Key_Down, "F&unctionality", "Use the custom control as an option list"},
      {Qt::Key_Up, "F&unctionality", "Use the custom control at its full versatility"},
      {Qt::Key_Right, "&Capacity", "An option tree with 10000 items"},
      {Qt::Key_Left, "F&unctionality", "Use the custom control at its full versatility"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Hint);
    StatusBar().SetHintText("stale");
    Key(step.Key);
    EXPECT_EQ(ActiveTitle(), step.Title);
    EXPECT_EQ(StatusBar().GetHintText(), step.Hint);
  }
  Key(Qt::Key_Escape);
  EXPECT_EQ(ActiveTitle(), "F&unctionality") << "the popup closed, its title highlighted";
  EXPECT_EQ(StatusBar().GetHintText(), "");
  Key(Qt::Key_Escape);
  ExpectFrameTakesKeys();
}

INSTANTIATE_TEST_SUITE_P(F10OrAlt, MenuBarKeyboardEntryTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& entry) {
                           return entry.param ? "F10" : "AltAlone";
                         });

}  // namespace
