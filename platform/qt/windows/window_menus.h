#pragma once
// The menu bars of top-level windows, made from menu templates, and the
// handles through which the program reaches them and their popups. What the
// user does with a menu reaches the window as messages: WM_INITMENUPOPUP,
// WM_MENUSELECT, WM_ENTERIDLE and WM_COMMAND (see WindowSystem::SetMenu).

#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/windows/frame_window_widget.h"
#include "platform/qt/windows/window_events.h"
#include "platform/resources/menu_template.h"

class QAction;
class MenuRelay;
class MenuBarKeyboard;

class WindowMenus {
 public:
  explicit WindowMenus(WindowEvents& events);
  ~WindowMenus();
  WindowMenus(const WindowMenus&) = delete;
  WindowMenus& operator=(const WindowMenus&) = delete;

  // Puts a new menu bar on the window's frame, replacing any earlier one.
  HMENU Attach(HWND window, FrameWindowWidget& frame, const std::vector<MenuItemTemplate>& bar);
  int ItemCount(HMENU menu) const;
  UINT ItemId(HMENU menu, int pos) const;
  UINT Enable(HMENU menu, UINT item, UINT flags);

 private:
  QWidget* Find(HMENU menu) const;
  QAction* Item(HMENU menu, UINT item, UINT flags) const;
  HMENU Register(QWidget& menu);
  void AddItems(QWidget& menu, const std::vector<MenuItemTemplate>& items, MenuRelay& relay,
                MenuBarKeyboard& keyboard);

  WindowEvents& Events;
  std::map<uint32_t, QPointer<QWidget>> Menus;
  uint32_t LastHandle = 0;
  // Greyed items can be highlighted, so that they show their hints too.
  std::unique_ptr<QStyle> Style;
};
