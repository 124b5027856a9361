#pragma once
// A window object bound to a control that its parent's dialog template made.
// Create attaches to that control and reads its position and outer size;
// destroying the object destroys the control's window, since the object
// owns it once attached.

#include "platform/window.h"

class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int resourceId, TModule* module = nullptr);

  // Throws TXWindow when the parent has no control with this id.
  bool Create() override;
};
