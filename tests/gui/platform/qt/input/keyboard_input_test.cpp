// The lock keys' states as the keyboard holds them: read at once, after
// each press and release of a lock key (an X key event still carries the
// lock that its release turns off), and when the keyboard says they changed
// or the program gets the focus back, whereupon the windows are woken.

#include <QApplication>
#include <QKeyEvent>
#include <vector>

#include "platform/qt/input/keyboard_input.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

class KeyboardInputTest : public GuiFixture {
 protected:
  // The keyboard's own lock states, as the reader finds them.
  LockStates Keyboard;
  LockReader Reader = [this] { return std::optional<LockStates>(Keyboard); };
};

struct LockStep {
  QEvent::Type Type;
  Qt::Key Key;
  LockStates KeyboardAfter;
};

bool CapsOn(const KeyboardState& keys) { return (keys.State(VK_CAPITAL) & 1) != 0; }
bool NumOn(const KeyboardState& keys) { return (keys.State(VK_NUMLOCK) & 1) != 0; }

// Each lock goes on at its first press and off at its second key's release.
TEST_F(KeyboardInputTest, LockIndicatorsFollowTheKeyboardThroughEachPressAndRelease) {
  const LockStep steps[] = {
      {QEvent::KeyPress, Qt::Key_CapsLock, {true, false}},
      {QEvent::KeyRelease, Qt::Key_CapsLock, {true, false}},
      {QEvent::KeyPress, Qt::Key_CapsLock, {true, false}},
      {QEvent::KeyRelease, Qt::Key_CapsLock, {false, false}},
      {QEvent::KeyPress, Qt::Key_NumLock, {false, true}},
      {QEvent::KeyRelease, Qt::Key_NumLock, {false, true}},
      {QEvent::KeyPress, Qt::Key_NumLock, {false, true}},
      {QEvent::KeyRelease, Qt::Key_NumLock, {false, false}},
  };
  KeyboardState keys(Reader);
  for (size_t i = 0; i < std::size(steps); ++i) {
    Keyboard = steps[i].KeyboardAfter;
    keys.Observe(QKeyEvent(steps[i].Type, steps[i].Key, Qt::NoModifier));
    EXPECT_EQ(CapsOn(keys), Keyboard.CapsLock) << "step " << i;
    EXPECT_EQ(NumOn(keys), Keyboard.NumLock) << "step " << i;
  }
}

TEST_F(KeyboardInputTest, LocksOnAtStartShowAtOnce) {
  Keyboard = {true, true};
  const KeyboardState keys(Reader);
  EXPECT_TRUE(CapsOn(keys));
  EXPECT_TRUE(NumOn(keys));
}

TEST_F(KeyboardInputTest, WithoutAKeyboardToAskEachPressSwitchesTheLock) {
  KeyboardState keys([] { return std::optional<LockStates>(); });
  for (const bool expected : {true, false}) {
    keys.Observe(QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier));
    keys.Observe(QKeyEvent(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier));
    EXPECT_EQ(CapsOn(keys), expected);
  }
}

// A lock switched in another program's window: its change, or the focus
// coming back, wakes each top-level window once; no change wakes none.
TEST_F(KeyboardInputTest, ALockChangedElsewhereWakesTheTopLevelWindows) {
  RecordingWindow window(nullptr, WS_OVERLAPPEDWINDOW, {0, 0, 200, 100});
  window.Create();
  std::vector<MSG> offered;
  KeyboardInput input([this](const QWidget* widget) { return WindowOfWidget(System, widget); },
                      [&](const MSG& msg) {
                        offered.push_back(msg);
                        return false;
                      },
                      Reader);
  const auto wakes = [&] {
    std::vector<HWND> woken;
    for (const MSG& msg : std::exchange(offered, {}))
      if (msg.message == WM_NULL) woken.push_back(msg.hwnd);
    return woken;
  };
  input.LocksMayHaveChanged();
  EXPECT_TRUE(wakes().empty()) << "nothing changed";
  Keyboard.CapsLock = true;
  input.LocksMayHaveChanged();
  EXPECT_EQ(wakes(), std::vector<HWND>{window.HWindow});
  EXPECT_TRUE(CapsOn(input.State()));
  Keyboard.NumLock = true;
  QApplicationStateChangeEvent activated(Qt::ApplicationActive);
  QCoreApplication::sendEvent(qApp, &activated);
  EXPECT_EQ(wakes(), std::vector<HWND>{window.HWindow}) << "the focus came back";
  EXPECT_TRUE(NumOn(input.State()));
}

}  // namespace
