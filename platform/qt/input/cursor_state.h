#pragma once
// The system cursors the program asks for, shown as an override cursor of
// the whole application: the arrow is the normal state, anything else
// overrides it until the arrow comes back.

#include "platform/win_types.h"

class CursorState {
 public:
  CursorState() = default;
  ~CursorState();
  CursorState(const CursorState&) = delete;
  CursorState& operator=(const CursorState&) = delete;

  // IDC_ARROW and IDC_WAIT; null for any other id.
  static HCURSOR Load(int id);
  // Returns the cursor shown before; a handle that Load never gave changes nothing.
  HCURSOR Set(HCURSOR cursor);

 private:
  void ClearOverride();

  HCURSOR Current = Load(IDC_ARROW);
  bool Overriding = false;
};
