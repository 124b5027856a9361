/*
 * Fills and lays out the tree while the dialog is constructed, and gives it a window at set-up.
 * CleanupWindow and the destructor both clear the nodes, so Clear must bear being called twice.
 */
#include "app/dialogs/dlg_test.h"

#include <utility>

#include "resources/resource_ids.h"

TDlgTest::TDlgTest(TWindow* parent, ResourceId name, const Variant& variant)
    : TDialog(parent, std::move(name)),
      OptTree(new TMyOptTree(this, variant.LeafMarkers, variant.InvalidateChanged)),
      Caption(variant.Caption) {
  variant.Build(*OptTree, variant.Boxes);
  OptTree->Layout();
}

TDlgTest::~TDlgTest() { OptTree->Clear(); }

void TDlgTest::SetupWindow() {
  TDialog::SetupWindow();
  // The base set-up runs first because it provides the template's controls, among them the
  // placeholder.
  OptTree->CreateOver(TreeId, IDC_OPTTREE_PLACEHOLDER);
  SetWindowText(Caption);
}

void TDlgTest::CleanupWindow() {
  OptTree->Clear();
  TDialog::CleanupWindow();
}
