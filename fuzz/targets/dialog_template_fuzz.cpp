// Dialog templates: whatever the bytes, the header and the items read are
// what the data holds, and no count is believed beyond it; a template the
// dialog code accepts keeps its window and controls within the pixel bounds,
// and the dialog made from it, on the recording window system, has one
// window of its own and one per control, no more than a dialog may hold.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/support/res_writer.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/resources/dialog_template.h"
#include "platform/window_exception.h"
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

constexpr uint16_t DialogName = 7;

// Counts the windows it makes; keeps neither log nor pixels.
class CountingWindowSystem : public RecordingWindowSystem {
 public:
  CountingWindowSystem() { KeepStateOnly(); }
  HWND CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) override {
    const HWND window = RecordingWindowSystem::CreateWindowEx(cs, object);
    if (window != nullptr) ++Made;
    return window;
  }
  size_t Made = 0;
};

// Discards what it is given: a dialog names each control of an unknown
// class on stderr, and the fuzzer makes thousands.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
};

void CheckDialogWindows(FuzzInput data, const DialogTemplate& dialog) {
  CountingWindowSystem system;
  const WindowSystemScope scope(system);
  const std::array<ResRecord, 1> records = {{{RT_DIALOG, DialogName, data}}};
  const std::vector<uint8_t> file = WriteResFile(records);
  const ResourceFile resources(file);
  Discard discard;
  std::streambuf* const standardError = std::cerr.rdbuf(&discard);
  try {
    TDialog window(nullptr, DialogName, resources);
    window.Create();
  } catch (const TXWindow&) {
    system.Made = 0;  // damaged as a whole: nothing to count
  }
  std::cerr.rdbuf(standardError);
  if (system.Made == 0) return;
  FuzzExpect(system.Made == dialog.Items.size() + 1,
             "a dialog whose windows are not its template's");
  FuzzExpect(system.Made <= size_t{MaxDialogControls} + 1,
             "a dialog with more controls than it may hold");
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
  CheckDialogWindows(data, *dialog);
}
