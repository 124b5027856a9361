// Putting the control's window in the place of a dialog's placeholder control.

#include "optiontree/opt_tree.h"
#include "platform/control.h"

void TOptTree::CreateOver(int16_t id, int16_t placeholderId) {
  // Attaching reads the placeholder's position and outer size; destroying
  // the temporary at the end destroys the placeholder's window.
  TControl placeholder(Parent, placeholderId);
  placeholder.Create();
  Attr.X = placeholder.Attr.X;
  Attr.Y = placeholder.Attr.Y;
  Attr.W = placeholder.Attr.W;
  Attr.H = placeholder.Attr.H;
  Attr.Id = id;
  Attr.Style |= WS_BORDER | WS_HSCROLL | WS_VSCROLL;
  Create();
  UpdateScrollBars();
}
