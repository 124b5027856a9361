/*
 * Keeps one flag for the whole process that switches a fixed list of class names on and off
 * together; the lookup fails for every name while it is off.
 */
#include "platform/application/dialog_library_classes.h"

#include <algorithm>
#include <cctype>

namespace {

bool Registered = false;

// Reading the characters as unsigned char keeps them in the range tolower accepts. Names of
// different length are unequal.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const std::vector<std::string>& DialogLibraryClassNames() {
  static const std::vector<std::string> names = {"bordlg", "bordlg_gray", "BorShade", "BorStatic",
                                                 "BorBtn"};
  return names;
}

void RegisterDialogLibraryClasses() { Registered = true; }

void UnregisterDialogLibraryClasses() { Registered = false; }

bool IsDialogLibraryClass(std::string_view className) {
  return Registered &&
         std::ranges::any_of(DialogLibraryClassNames(), [className](const std::string& name) {
           return SameName(name, className);
         });
}
