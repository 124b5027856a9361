/*
 * Maps the program's cursor handles to Qt's override cursor. Set records the handle and keeps at
 * most one override in place, which Overriding tracks; the arrow or the destructor removes it.
 */
#include "platform/qt/input/cursor_state.h"

#include <QCursor>
#include <QGuiApplication>
#include <cstdint>

namespace {

// The handles are mere tags compared by value and must not be dereferenced; both differ from null,
// which Set accepts as a cursor of its own.
const HCURSOR ArrowCursor = reinterpret_cast<HCURSOR>(std::uintptr_t{1});
const HCURSOR WaitCursor = reinterpret_cast<HCURSOR>(std::uintptr_t{2});

}  // namespace

CursorState::~CursorState() { ClearOverride(); }

HCURSOR CursorState::Load(int id) {
  if (id == IDC_ARROW) return ArrowCursor;
  if (id == IDC_WAIT) return WaitCursor;
  return nullptr;
}

HCURSOR CursorState::Set(HCURSOR cursor) {
  const HCURSOR previous = Current;
  if (cursor != nullptr && cursor != ArrowCursor && cursor != WaitCursor) return previous;
  Current = cursor;
  if (cursor == ArrowCursor) {
    ClearOverride();
    return previous;
  }
  // A null cursor hides the pointer.
  const QCursor shape(cursor == WaitCursor ? Qt::WaitCursor : Qt::BlankCursor);
  // Qt stacks override cursors. Changing the top one keeps the stack one deep, so that the single
  // restore in ClearOverride brings the normal cursor back.
  if (Overriding)
    QGuiApplication::changeOverrideCursor(shape);
  else
    QGuiApplication::setOverrideCursor(shape);
  Overriding = true;
  return previous;
}

void CursorState::ClearOverride() {
  if (Overriding) QGuiApplication::restoreOverrideCursor();
  Overriding = false;
}
