/*
 * Checks the menu template reader from both ends: the program's own menu must come out with the
 * exact texts, commands and nesting written here, and small hand-made templates that break a rule
 * must give no result. The expected tree is two levels deep, popups holding plain items, and is
 * compared by position.
 */
#include <gtest/gtest.h>

#include "platform/resources/menu_template.h"
#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

namespace {

struct ItemCase {
  const char* Text;
  uint16_t Command;
};

struct PopupCase {
  const char* Text;
  std::vector<ItemCase> Items;
};

// Stores each word low byte first, so a character literal becomes one UTF-16 unit and a 0 after it
// ends the text.
std::vector<uint8_t> Words(std::initializer_list<uint16_t> words) {
  std::vector<uint8_t> bytes;
  for (const uint16_t w : words) {
    bytes.push_back(static_cast<uint8_t>(w));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
  }
  return bytes;
}

}  // namespace

TEST(MenuTemplateTest, TheMainMenuHasItsFourPopupsWithEveryTextAndCommand) {
  const std::vector<PopupCase> expected = {
      {"&File", {{"E&xit\tAlt+F4", CM_EXIT}}},
      {"F&unctionality",
       {{"As Option Tree       ", CM_ASOPTIONTREE},
        {"As Option List", CM_ASOPTIONLIST},
        {"As Tree View", CM_ASTREEVIEW},
        {"As List Box", CM_ASLISTBOX}}},
      {"&Capacity",
       {{"10000 Items Option Tree", CM_CAPOPTIONTREE},
        {"10000 Items Option List", CM_CAPOPTIONLIST},
        {"10000 Items Tree View", CM_CAPTREEVIEW},
        {"10000 Items List Box", CM_CAPLISTBOX}}},
      {"&Help", {{"&About...", CM_ABOUT}}},
  };
  const std::optional<std::vector<MenuItemTemplate>> menu =
      LoadMenuTemplate(ProgramResources(), IDM_MAIN);
  ASSERT_TRUE(menu.has_value());
  ASSERT_EQ(menu->size(), expected.size());
  for (size_t p = 0; p < expected.size(); ++p) {
    const MenuItemTemplate& popup = (*menu)[p];
    EXPECT_EQ(popup.Text, expected[p].Text);
    // The last popup carries MF_END in the template; the exact comparison shows that the parser
    // leaves that flag out of Options.
    EXPECT_EQ(popup.Options, MF_POPUP) << popup.Text;
    ASSERT_EQ(popup.Items.size(), expected[p].Items.size()) << popup.Text;
    for (size_t i = 0; i < popup.Items.size(); ++i) {
      const MenuItemTemplate& item = popup.Items[i];
      EXPECT_EQ(item.Text, expected[p].Items[i].Text);
      EXPECT_EQ(item.Command, expected[p].Items[i].Command) << item.Text;
      EXPECT_EQ(item.Options, 0) << item.Text;  // no check mark, grey state, separator or break
      EXPECT_TRUE(item.Items.empty()) << item.Text;
    }
  }
}

TEST(MenuTemplateTest, MalformedTemplatesAreRejected) {
  std::vector<uint8_t> deep = Words({0, 0});
  // Every popup is the last item of its level and opens another, so the data stops where the
  // innermost popup's items should begin.
  for (int level = 0; level < 40; ++level) {
    const std::vector<uint8_t> popup = Words({MF_POPUP | MF_END, 'p', 0});
    deep.insert(deep.end(), popup.begin(), popup.end());
  }
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  // After the version and header offset words, an item is its flags, a command unless it is a
  // popup, and its text. Offset 200 points far past the 12 bytes of its template.
  for (const Case& c : {Case{"extended version", Words({1, 4, 0, 0, 0, 0, 0, 0, 0x80, 0})},
                        Case{"header offset beyond the data", Words({0, 200, MF_END, 1, 'x', 0})},
                        Case{"no item marked last", Words({0, 0, 0, 1, 'a', 0, 0, 2, 'b', 0})},
                        Case{"popup without items", Words({0, 0, MF_POPUP | MF_END, 'p', 0})},
                        Case{"popups nested without end", deep}}) {
    EXPECT_FALSE(ParseMenuTemplate(c.Bytes)) << c.What;
  }
  // Flags MF_END, command 0 and an empty text: a separator that is also the last item.
  const std::optional<std::vector<MenuItemTemplate>> separator =
      ParseMenuTemplate(Words({0, 0, MF_END, 0, 0}));
  ASSERT_TRUE(separator.has_value());
  EXPECT_TRUE((*separator)[0].IsSeparator());
}
