#pragma once
// Menu templates: a header (version 0) and the items of the menu bar, each
// an option word, a command id unless it opens a popup, and a UTF-16 text;
// a popup's items follow it, and the last item of every level carries MF_END.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/resource_file.h"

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

// Popups nest at most this deep below the bar: far deeper than any real
// menu, and it keeps crafted data from exhausting the stack.
constexpr int MaxPopupDepth = 16;

// The items of the menu bar; nullopt for an unknown template version, a
// level without its MF_END item, popups nested deeper than MaxPopupDepth,
// or data that ends early.
std::optional<std::vector<MenuItemTemplate>> ParseMenuTemplate(std::span<const uint8_t> data);
std::optional<std::vector<MenuItemTemplate>> LoadMenuTemplate(const ResourceFile& resources,
                                                              const ResourceId& name);
