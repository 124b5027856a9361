#pragma once
// The option tree used as a tree view.

#include <cstdint>

#include "app/dialogs/dlg_test.h"

class TDlgTest3 : public TDlgTest {
 public:
  // Capacity 0: the small hand-made data set; any other value: 10000 items.
  TDlgTest3(TWindow* parent, ResourceId name, int16_t capacity);
};
