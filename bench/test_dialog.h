#pragma once
// The test dialogs' window, made from the program's own "dlgtest" template,
// shown modeless and on the screen. Control 101 marks the option tree's place.

#include <QRect>
#include <memory>

#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/qt_window_system.h"

constexpr int PlaceholderId = 101;

// Side names the dialog's window (its object name), so that a late paint
// can be told to the side it belongs to.
std::unique_ptr<TDialog> ShowTestDialog(const QtWindowSystem& system, const char* side);
// The placeholder's place in the dialog's client area, outer size included.
QRect PlaceholderPlace(const QtWindowSystem& system, const TDialog& dialog);
