/*
 * Builds two strings for a screen reader purely from the fields of the item passed in, keeping no
 * state between calls.
 */
#include "platform/accessible_description.h"

namespace {

// The words a reader uses for the states it reads of a check box.
const char* CheckWords(CheckMark check) {
  switch (check) {
    case CheckMark::Checked: return "checked";
    case CheckMark::Mixed: return "partially checked";
    case CheckMark::Unchecked: break;
  }
  return "not checked";
}

}  // namespace

std::string ReaderDescription(const AccessibleItem& item) {
  std::string text = "level " + std::to_string(item.Level) + ", " +
                     std::to_string(item.PositionInSet) + " of " + std::to_string(item.SetSize);
  if (!item.Description.empty()) text += ". " + item.Description;
  return text;
}

std::string BranchAnnouncement(const AccessibleItem& item) {
  std::string text = item.Name;
  // The comma belongs to the box's words, so an item named Tools without a box reads "Tools
  // collapsed", and with one "Tools not checked, collapsed".
  if (item.Checkable) text += std::string(" ") + CheckWords(item.Check) + ",";
  text += item.Expanded ? " expanded" : " collapsed";
  return text;
}
