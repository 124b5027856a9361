#pragma once
// Window classes that a dialog template may name for the dialog itself, as a
// library of dialog controls registers them: each gives the dialog its
// background. Names match without regard to case.

#include <optional>
#include <string>

#include "platform/win_types.h"

// Registering a name again replaces the earlier background.
void RegisterDialogClass(const std::string& name, COLORREF background);
void UnregisterDialogClass(const std::string& name);
// nullopt for a name nobody registered, the standard dialog class's empty name included.
std::optional<COLORREF> DialogClassBackground(const std::string& name);
