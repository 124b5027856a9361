#pragma once
// The menu bars of top-level windows.

#include <vector>

#include "platform/win_types.h"

struct MenuItemTemplate;

class MenuBars {
 public:
  virtual ~MenuBars() = default;

  // The menu bar of a top-level window, made from a menu template's items;
  // null when the backend shows no menus. The window owns the menu. A popup
  // opening sends the window WM_INITMENUPOPUP (wParam: the popup's menu);
  // highlighting sends WM_MENUSELECT (the item's command id, or a popup's
  // position, and MF_ flags in the high word; lParam: the menu holding it),
  // followed by WM_ENTERIDLE (MSGF_MENU) once nothing else is waiting;
  // closing the menu sends WM_MENUSELECT with flags 0xFFFF and lParam 0;
  // choosing an item sends WM_COMMAND with its id.
  virtual HMENU SetMenu(HWND window, const std::vector<MenuItemTemplate>& bar) = 0;
  // The number of items; -1 for a menu the backend does not know.
  virtual int GetMenuItemCount(HMENU menu) const = 0;
  // The command id of the item at position pos; 0xFFFFFFFF for a popup, 0
  // for a separator or a position outside the menu.
  virtual UINT GetMenuItemID(HMENU menu, int pos) const = 0;
  // MF_ENABLED or MF_GRAYED, by command id or MF_BYPOSITION; returns the
  // earlier state, or 0xFFFFFFFF when there is no such item.
  virtual UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) = 0;
};
