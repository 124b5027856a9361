#pragma once
// The base of window systems without screen, keyboard or user: each call that
// needs one of them answers as platform/window_system.h says such a backend
// does. A fake derives from it and implements the windows it keeps, and
// overrides only the calls it wants to watch.

#include "platform/window_system.h"

class HeadlessWindowSystem : public WindowSystem {
 public:
  // Windows stay where they were made and show no icon.
  void MoveWindow(HWND, const TRect&, bool) override {}
  void SetWindowIcon(HWND, const std::vector<RgbaImage>&) override {}

  // No menus.
  HMENU SetMenu(HWND, const std::vector<MenuItemTemplate>&) override { return nullptr; }
  int GetMenuItemCount(HMENU) const override { return -1; }
  UINT GetMenuItemID(HMENU, int) const override { return 0; }
  UINT EnableMenuItem(HMENU, UINT, UINT) override { return 0xFFFFFFFF; }

  // No key held or toggled, and no input to wait for.
  int16_t GetKeyState(int) const override { return 0; }
  void SetMessageFilter(std::function<bool(const MSG&)>) override {}
  int RunMessageLoop() override { return 0; }
  void PostQuitMessage(int) override {}
  void RunModal(HWND) override {}
  void EndModal(HWND) override {}
  int MessageBox(HWND, const char*, const char*, UINT) override { return IDOK; }

  // Not the dialog library's looks: its dialogs put placeholders where its
  // controls would be.
  void RegisterDialogLibrary(std::span<const uint8_t>) override {}
  void UnregisterDialogLibrary() override {}

  // Nobody listens.
  void NotifyAccessibleEvent(HWND, AccessibleEvent, int) override {}
};
