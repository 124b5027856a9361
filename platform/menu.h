#pragma once
// Menus: the flags of the menu operations and of WM_MENUSELECT, beside the
// item option bits that menu templates carry (MF_GRAYED, MF_POPUP, ...), and
// the menu handles that message words carry as numbers.

#include <cstdint>

#include "platform/resources/menu_template.h"
#include "platform/win_types.h"

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

// GetMenuItemID of an item that opens a popup.
constexpr UINT MenuPopupId = 0xFFFFFFFF;
// WM_MENUSELECT flags when the menu closes (lParam then 0).
constexpr WORD MenuClosedFlags = 0xFFFF;

// Menu handles are small numbers, so that a message word holds one.
inline HMENU MenuOfNumber(uint32_t number) {
  return reinterpret_cast<HMENU>(static_cast<uintptr_t>(number));
}
inline uint32_t NumberOfMenu(HMENU menu) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(menu));
}
