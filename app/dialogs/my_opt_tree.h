#pragma once
// The test dialogs' option tree: shows the selected node's description in
// the dialog's description text (control 102), and gives it to screen readers.

#include <cstdint>

#include "optiontree/opt_tree.h"

class TMyOptTree : public TOptTree {
 public:
  TMyOptTree(TWindow* parent, int16_t leafMarkers, int16_t invalidateChanged);

  // Every node of a test dialog's tree is a TMyOptNode.
  void SelectionChanged(TOptNode* node) override;
  const char* NodeDescription(const TOptNode& node) const override;
};
