#pragma once
// What the four test dialogs share: the template "dlgtest", an option tree
// filled with one data set in the constructor, before any window exists,
// that replaces the placeholder control 101 when the dialog is set up, and
// the caption. The four classes differ only in the caption, the tree's
// flags and the data set.

#include <cstdint>

#include "app/data_sets/data_sets.h"
#include "app/dialogs/my_opt_tree.h"
#include "platform/dialogs/dialog.h"

class TDlgTest : public TDialog {
 public:
  // The tree window's own id. No control of the template has it, so looking
  // up the description text (102) always finds that text, never the tree.
  static constexpr int16_t TreeId = 100;

  // Deletes the nodes of a dialog that never ran; nothing is left to do
  // after CleanupWindow.
  ~TDlgTest() override;

  void SetupWindow() override;
  void CleanupWindow() override;

  TMyOptTree* OptTree;  // a child window object: deleted with the dialog

  // What one dialog class shows, in one variant.
  struct Variant {
    const char* Caption;
    int16_t LeafMarkers;
    int16_t InvalidateChanged;
    void (*Build)(TOptTree& tree, BoxStyle boxes);
    BoxStyle Boxes;
  };

 protected:
  TDlgTest(TWindow* parent, ResourceId name, const Variant& variant);

 private:
  const char* Caption;
};
