#pragma once
// Menu templates: a header (version 0) and the items of the menu bar, each
// an option word, a command id unless it opens a popup, and a UTF-16 text;
// a popup's items follow it, and the last item of every level carries MF_END.
// The items read are MenuItemTemplate of platform/menu.h.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/menu.h"
#include "platform/resources/resource_file.h"

// Popups nest at most this deep below the bar: far deeper than any real
// menu, and it keeps crafted data from exhausting the stack.
constexpr int MaxPopupDepth = 16;

// The items of the menu bar; nullopt for an unknown template version, a
// level without its MF_END item, popups nested deeper than MaxPopupDepth,
// or data that ends early.
std::optional<std::vector<MenuItemTemplate>> ParseMenuTemplate(std::span<const uint8_t> data);
std::optional<std::vector<MenuItemTemplate>> LoadMenuTemplate(const ResourceFile& resources,
                                                              const ResourceId& name);
