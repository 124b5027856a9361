#pragma once
// The test program started on the Qt backend, as its start-up code starts
// it: its frame, menu bar, popups and status bar, real key input to the
// frame's window, and menus driven the way the mouse or the keys drive them.

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <functional>
#include <memory>

#include "app/shell/zorvex_app.h"
#include "platform/application/decorated_frame.h"
#include "platform/application/status_bar.h"
#include "tests/gui/support/gui_fixture.h"

class ShellFixture : public GuiFixture {
 protected:
  ShellFixture();
  ~ShellFixture() override;

  // Constructs the application (zorvexApp unless given another) with the
  // program's resources and the show state.
  void Construct(int cmdShow = SW_SHOWNORMAL, std::unique_ptr<TApplication> app = nullptr);
  // Construct, then InitInstance as Run does: the frame shows, no loop runs.
  void Start(int cmdShow = SW_SHOWNORMAL);
  // Run, with whileRunning called from inside the message loop once it runs.
  // If the loop is still running afterwards, the test fails and the frame is
  // closed, so that Run returns.
  int RunWhile(const std::function<void()>& whileRunning);

  TApplication& App() const { return *Application; }
  TDecoratedFrame& Frame() const;
  HWND FrameWindow() const { return Frame().HWindow; }
  QWidget* FrameWidget() const { return Widget(FrameWindow()); }
  QMenuBar* MenuBar() const;
  QMenu* Popup(int position) const;
  TStatusBar& StatusBar() const;

  // Opens the popup as a click on its title does and highlights the item
  // (-1: none, only the title); then lets the menu go idle.
  void Highlight(int popup, int item);
  // Closes the open popup as Escape does.
  void CloseMenu();
  // Clicks the item of the popup, opening the popup first.
  void Choose(int popup, int item);
  // A key pressed and released on the frame's Qt window, as the keyboard does.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // A key on whichever window has the keys now: the open popup or the frame.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // The popup open now, if any, and the highlighted title (empty: none).
  QMenu* OpenPopup() const;
  QString ActiveTitle() const;

 private:
  std::unique_ptr<TApplication> Application;
  QObject Context;  // calls queued for a loop die with the test
};
