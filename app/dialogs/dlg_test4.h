#pragma once
// The option tree used as a list box.

#include <cstdint>

#include "app/dialogs/dlg_test.h"

class TDlgTest4 : public TDlgTest {
 public:
  // Capacity 0: the small hand-made data set; any other value: 10000 items.
  TDlgTest4(TWindow* parent, ResourceId name, int16_t capacity);
};
