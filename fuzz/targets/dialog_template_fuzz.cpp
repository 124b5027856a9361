// Dialog templates: whatever the bytes, the header and the items read are
// what the data holds, and no count is believed beyond it.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "platform/resources/dialog_template.h"

namespace {

// Styles, position, size and id; an empty class, an empty title and a size
// word for no creation data.
constexpr size_t MinItemBytes = 4 + 4 + 5 * 2 + 2 + 2 + 2;

// Each character of a text came from a 16-bit unit.
size_t ItemBytes(const DialogItemTemplate& item) {
  return 2 * (item.WindowClass.Name().size() + item.Title.Name().size()) + item.CreationData.size();
}

}  // namespace

void FuzzDialogTemplate(FuzzInput data) {
  const std::optional<DialogTemplate> dialog = ParseDialogTemplate(data);
  if (!dialog) return;
  FuzzExpect(dialog->Items.size() * MinItemBytes <= data.size(),
             "more dialog items than the data holds");
  size_t bytes = 2 * (dialog->Menu.Name().size() + dialog->WindowClass.Name().size() +
                      dialog->Caption.size() + dialog->FaceName.size());
  for (const DialogItemTemplate& item : dialog->Items) {
    bytes += ItemBytes(item);
    static_cast<void>(item.ClassName());
  }
  FuzzExpect(bytes <= data.size(), "dialog texts longer than the data");
}
