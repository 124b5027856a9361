// Dialog templates: whatever the bytes, the header and the items read are
// what the data holds, and no count is believed beyond it; a template the
// dialog code accepts keeps its window and controls within the pixel bounds.

#include <algorithm>
#include <cstdlib>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/resources/dialog_template.h"
#include "tests/support/recording_window_system.h"

namespace {

// Styles, position, size and id; an empty class, an empty title and a size
// word for no creation data.
constexpr size_t MinItemBytes = 4 + 4 + 5 * 2 + 2 + 2 + 2;

// Each character of a text came from a 16-bit unit.
size_t ItemBytes(const DialogItemTemplate& item) {
  return 2 * (item.WindowClass.Name().size() + item.Title.Name().size()) + item.CreationData.size();
}

bool WithinPixelBounds(int x, int y, int width, int height, TSize base) {
  const TRect place = DialogUnitsToPixels(x, y, width, height, base);
  return std::max({std::abs(place.left), std::abs(place.top), std::abs(place.right),
                   std::abs(place.bottom)}) <= MaxTemplatePixels;
}

// The fonts of the recording window system are measured, never drawn.
void CheckPixelBounds(const DialogTemplate& dialog) {
  static RecordingWindowSystem system;
  const WindowSystemScope scope(system);
  const std::optional<TSize> base = BoundedTemplateBaseUnits(dialog);
  if (!base) return;
  bool within = WithinPixelBounds(dialog.X, dialog.Y, dialog.Width, dialog.Height, *base);
  for (const DialogItemTemplate& item : dialog.Items)
    within = within && WithinPixelBounds(item.X, item.Y, item.Width, item.Height, *base);
  FuzzExpect(within, "a template accepted beyond the pixel bounds");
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
  CheckPixelBounds(*dialog);
}
