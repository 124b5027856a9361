#pragma once
// The option tree used as an option tree.

#include <cstdint>

#include "app/dialogs/dlg_test.h"

class TDlgTest1 : public TDlgTest {
 public:
  // Capacity 0: the small hand-made data set; any other value: 10000 items.
  TDlgTest1(TWindow* parent, ResourceId name, int16_t capacity);
};
