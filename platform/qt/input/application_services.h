#pragma once
// What the Qt backend keeps for the application beside its windows: the
// menu bars, the message loop, the filter that sees key messages first and
// the keyboard input that feeds it.

#include <QWidget>
#include <functional>

#include "platform/qt/input/keyboard_input.h"
#include "platform/qt/input/message_loop.h"
#include "platform/qt/windows/window_events.h"
#include "platform/qt/windows/window_menus.h"

struct ApplicationServices {
  // windowOf: the program's window that a widget belongs to, or null.
  ApplicationServices(WindowEvents& events, std::function<HWND(const QWidget*)> windowOf);

  WindowMenus Menus;
  MessageLoop Loop;
  std::function<bool(const MSG&)> MessageFilter;
  KeyboardInput Keyboard;
};
