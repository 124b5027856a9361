#pragma once
// The dialog control library's window classes ("bordlg", "bordlg_gray",
// "BorShade", "BorStatic", "BorBtn"), which dialog templates may name and
// which exist only while the application has the library enabled
// (TApplication::EnableBWCC). This registry knows which names are
// registered; how each class looks is the dialogs' part.

#include <string>
#include <string_view>
#include <vector>

const std::vector<std::string>& DialogLibraryClassNames();

void RegisterDialogLibraryClasses();
void UnregisterDialogLibraryClasses();
// Whether the class is registered now; names match without regard to case.
bool IsDialogLibraryClass(std::string_view className);
