/*
 * Builds the tree of menu items by recursive descent. ParseMenuTemplate checks the header and
 * skips the extra bytes it announces; ReadLevel then works on one shared reader, so a popup's
 * items are used up before the next item of its own level is read.
 */
#include "platform/resources/menu_template.h"

#include "platform/code_page_1252.h"
#include "platform/resources/byte_reader.h"

namespace {

bool ReadLevel(ByteReader& reader, int depth, std::vector<MenuItemTemplate>& items) {
  // The bar is depth 0, so 16 nested popups pass and a 17th fails.
  if (depth > MaxPopupDepth) return false;
  for (;;) {
    const uint16_t options = reader.U16();
    MenuItemTemplate item;
    item.Options = static_cast<uint16_t>(options & ~MF_END);
    if (!item.IsPopup()) item.Command = reader.U16();
    item.Text = Utf16ToCp1252(reader.Utf16z());
    // Checked before the item is kept, so data that ends early stops the loop even without an
    // MF_END.
    if (!reader.Ok()) return false;
    if (item.IsPopup() && !ReadLevel(reader, depth + 1, item.Items)) return false;
    items.push_back(std::move(item));
    if (options & MF_END) return true;
  }
}

}  // namespace

std::optional<std::vector<MenuItemTemplate>> ParseMenuTemplate(std::span<const uint8_t> data) {
  ByteReader reader(data);
  const uint16_t version = reader.U16();
  const uint16_t headerExtra = reader.U16();
  reader.Skip(headerExtra);
  std::vector<MenuItemTemplate> items;
  if (!reader.Ok() || version != 0 || !ReadLevel(reader, 0, items)) return std::nullopt;
  return items;
}

std::optional<std::vector<MenuItemTemplate>> LoadMenuTemplate(const ResourceFile& resources,
                                                              const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> data = resources.Find(RT_MENU, name);
  return data ? ParseMenuTemplate(*data) : std::nullopt;
}
