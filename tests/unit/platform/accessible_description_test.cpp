// The words a reader gets for an item's place and for a branch's change.

#include "platform/accessible_description.h"

#include <gtest/gtest.h>

namespace {

// Sets only the name, the description and the place; the box and branch fields keep their
// defaults.
AccessibleItem Line(const char* name, const char* description, int level, int place, int of) {
  AccessibleItem item;
  item.Name = name;
  item.Description = description;
  item.Level = level;
  item.PositionInSet = place;
  item.SetSize = of;
  return item;
}

// A branch made here has level 2 and place 4 of 5, and neither may turn up in the announcement.
AccessibleItem Branch(bool checkable, CheckMark check, bool expanded) {
  AccessibleItem item = Line("Choose One Utility", "", 2, 4, 5);
  item.Checkable = checkable;
  item.Check = check;
  item.Expandable = true;
  item.Expanded = expanded;
  return item;
}

}  // namespace

TEST(AccessibleDescriptionTest, ThePlaceComesFirstAndTheItemsOwnDescriptionAfterIt) {
  EXPECT_EQ(ReaderDescription(Line("Penmark Writer", "Word Processor with mail merge", 2, 2, 5)),
            "level 2, 2 of 5. Word Processor with mail merge");
  // Without a description the text stops after the place, with no full stop or space trailing.
  EXPECT_EQ(ReaderDescription(Line("Item 10000", "", 1, 10000, 10000)), "level 1, 10000 of 10000");
}

TEST(AccessibleDescriptionTest, ABranchIsAnnouncedWithItsBoxAndBranch) {
  struct Case {
    AccessibleItem Item;
    const char* Said;
  };
  // The check word depends on Checkable, not on Check alone: the last branch is Unchecked but has
  // no box, so "not checked" is left out and only its expanded state follows the name.
  const Case cases[] = {
      {Branch(true, CheckMark::Mixed, false), "Choose One Utility partially checked, collapsed"},
      {Branch(true, CheckMark::Checked, true), "Choose One Utility checked, expanded"},
      {Branch(true, CheckMark::Unchecked, true), "Choose One Utility not checked, expanded"},
      {Branch(false, CheckMark::Unchecked, true), "Choose One Utility expanded"},
  };
  for (const Case& c : cases) EXPECT_EQ(BranchAnnouncement(c.Item), c.Said);
}
