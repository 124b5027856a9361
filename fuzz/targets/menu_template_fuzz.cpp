// Menu templates: whatever the bytes, the items read are items the data
// holds, each level ends with the item marked last, and popups nest no
// deeper than the bound.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "platform/resources/menu_template.h"

namespace {

// An option word and a text terminator at least.
constexpr size_t MinItemBytes = 4;

size_t CountItems(const std::vector<MenuItemTemplate>& items, size_t dataBytes, int depth) {
  FuzzExpect(depth <= MaxPopupDepth, "popups nested deeper than the bound");
  size_t count = items.size();
  for (const MenuItemTemplate& item : items) {
    FuzzExpect((item.Options & MF_END) == 0, "a menu item kept its end mark");
    FuzzExpect(2 * item.Text.size() <= dataBytes, "a menu text longer than the data");
    FuzzExpect(item.IsPopup() || item.Items.empty(), "a plain menu item with items");
    if (item.IsPopup()) {
      FuzzExpect(!item.Items.empty(), "a popup without its last item");
      count += CountItems(item.Items, dataBytes, depth + 1);
    }
  }
  return count;
}

}  // namespace

void FuzzMenuTemplate(FuzzInput data) {
  const std::optional<std::vector<MenuItemTemplate>> menu = ParseMenuTemplate(data);
  if (!menu) return;
  FuzzExpect(!menu->empty(), "a menu bar without its last item");
  FuzzExpect(CountItems(*menu, data.size(), 0) * MinItemBytes <= data.size(),
             "more menu items than the data holds");
}
