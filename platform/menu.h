#pragma once
// Menus: the items a menu bar is made from, with the option bits that menu
// templates carry (MF_GRAYED, MF_POPUP, ...), the flags of the menu
// operations and of WM_MENUSELECT, and the menu handles that message words
// carry as numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

// Option bits of a template item.
constexpr uint16_t MF_GRAYED = 0x0001;
constexpr uint16_t MF_DISABLED = 0x0002;
constexpr uint16_t MF_CHECKED = 0x0008;
constexpr uint16_t MF_POPUP = 0x0010;
constexpr uint16_t MF_MENUBARBREAK = 0x0020;
constexpr uint16_t MF_MENUBREAK = 0x0040;
constexpr uint16_t MF_END = 0x0080;
constexpr uint16_t MF_HELP = 0x4000;

struct MenuItemTemplate {
  uint16_t Options = 0;                 // MF_ bits; MF_END is consumed by the reader
  uint16_t Command = 0;                 // 0 for a popup
  std::string Text;                     // code page 1252, '&' and '\t' as written
  std::vector<MenuItemTemplate> Items;  // a popup's items

  bool IsPopup() const { return (Options & MF_POPUP) != 0; }
  // A separator is an item with no command and no text.
  bool IsSeparator() const { return !IsPopup() && Command == 0 && Text.empty(); }
};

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
