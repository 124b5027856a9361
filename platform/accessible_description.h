#pragma once
// The words a reader is given for an item where the desktop's bridge passes
// on neither an item's level nor its place among its siblings, nor the
// changes of an item with a branch.

#include <string>

#include "platform/accessible_content.h"

// The item's place first ("level 2, 3 of 5"), then its own description; in
// the program's code page, as that description is.
std::string ReaderDescription(const AccessibleItem& item);

// What changed of an item with a branch, said at once: its name, its box
// and its branch ("Choose One Utility partially checked, collapsed").
std::string BranchAnnouncement(const AccessibleItem& item);
