/*
 * Checks how dialog templates are read from their bytes. Two of the program's own dialogs, one
 * looked up by name and one by id, are compared with their expected header fields, and ExpectItems
 * then compares their controls one by one. A template written out by hand covers ordinal titles
 * and creation data, which those controls do not have. The last test alters copies of a good
 * template and expects the parser to return nothing for each.
 */
#include "platform/resources/dialog_template.h"

#include <gtest/gtest.h>

#include "platform/control_styles.h"
#include "resources/resource_ids.h"
#include "tests/support/program_resources.h"

namespace {

struct ItemCase {
  std::string ClassName;
  int16_t Id;
  std::string Title;
  int16_t X, Y, Width, Height;
  DWORD Style;
};

// The count is a fatal check because the loop indexes both lists by the expected size. It leaves
// only this function, so the calling test still runs its remaining checks.
void ExpectItems(const DialogTemplate& dialog, const std::vector<ItemCase>& expected) {
  ASSERT_EQ(dialog.Items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const DialogItemTemplate& item = dialog.Items[i];
    const ItemCase& e = expected[i];
    // Names the control in any failure below, counted from 1 in template order.
    SCOPED_TRACE("control " + std::to_string(i + 1));
    EXPECT_EQ(item.ClassName(), e.ClassName);
    EXPECT_EQ(item.Id, e.Id);
    // Title text must be stored as a string even when it is empty. This, the zero extended style
    // and the missing creation data hold for each control compared here, so ItemCase has no fields
    // for them.
    EXPECT_FALSE(item.Title.IsOrdinal());
    EXPECT_EQ(item.Title.Name(), e.Title);
    EXPECT_EQ((std::vector<int>{item.X, item.Y, item.Width, item.Height}),
              (std::vector<int>{e.X, e.Y, e.Width, e.Height}));
    EXPECT_EQ(item.Style, e.Style) << std::hex << item.Style;
    EXPECT_EQ(item.ExStyle, 0u);
    EXPECT_TRUE(item.CreationData.empty());
  }
}

}  // namespace

TEST(DialogTemplateTest, TheTestDialogTemplateIsFoundByItsNameInAnyCase) {
  const std::optional<DialogTemplate> dialog = LoadDialogTemplate(ProgramResources(), "dlgtest");
  ASSERT_TRUE(dialog.has_value());
  EXPECT_EQ(dialog->Style,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  EXPECT_EQ((std::vector<int>{dialog->X, dialog->Y, dialog->Width, dialog->Height}),
            (std::vector<int>{110, 39, 197, 194}));
  // A template without a menu or a class of its own reads as an empty name.
  EXPECT_EQ(dialog->Menu, ResourceId(""));
  EXPECT_EQ(dialog->WindowClass, ResourceId(""));
  EXPECT_EQ(dialog->Caption, "Test");
  // The font fields are in the header only because the style has DS_SETFONT.
  EXPECT_EQ(dialog->PointSize, 9);
  EXPECT_EQ(dialog->FaceName, "helv");
  ExpectItems(*dialog,
              {{"BUTTON", IDOK, "&OK", 155, 10, 34, 14,
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
               {"STATIC", IDC_DESCRIPTION, "", 17, 143, 122, 36,
                WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
               {"BUTTON", -1, "Description", 10, 128, 135, 58, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
               {"STATIC", IDC_OPTTREE_PLACEHOLDER, "pos and size of the option tree control", 10,
                10, 135, 107, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER}});
  // The template stores these classes as ordinals; the names BUTTON and STATIC compared above come
  // from ClassName().
  for (const DialogItemTemplate& item : dialog->Items) EXPECT_TRUE(item.WindowClass.IsOrdinal());
}

TEST(DialogTemplateTest, TheAboutTemplateHasItsLibraryClassesAndStyles) {
  const std::optional<DialogTemplate> dialog = LoadDialogTemplate(ProgramResources(), IDD_ABOUT);
  ASSERT_TRUE(dialog.has_value());
  // The style of the test dialog without WS_VISIBLE: WS_POPUP, WS_CAPTION, WS_SYSMENU,
  // DS_MODALFRAME and DS_SETFONT.
  EXPECT_EQ(dialog->Style, 0x80C800C0u);
  EXPECT_EQ((std::vector<int>{dialog->X, dialog->Y, dialog->Width, dialog->Height}),
            (std::vector<int>{56, 40, 199, 98}));
  EXPECT_EQ(dialog->WindowClass, ResourceId("bordlg_gray"));
  EXPECT_EQ(dialog->Caption, "About zorvex");
  EXPECT_EQ(dialog->PointSize, 8);
  EXPECT_EQ(dialog->FaceName, "MS Sans Serif");
  // The high word 0x5000 is WS_CHILD and WS_VISIBLE; 0x5001 adds WS_TABSTOP and 0x5002 adds
  // WS_GROUP. The low word belongs to the control's class.
  ExpectItems(*dialog, {{"BorShade", -1, "", 48, 6, 144, 51, 0x50008001},
                        {"BorStatic", 22001, "Version", 51, 18, 138, 9, 0x50020080},
                        {"BorBtn", 450, "Button", 6, 9, 39, 42, 0x50018000},
                        {"BorStatic", -1, "Option Tree Test (OWL)", 51, 9, 138, 9, 0x50020080},
                        {"BorStatic", 22002, "", 51, 27, 138, 27, 0x50020080},
                        {"BorStatic", 22003, "", 131, 87, 66, 8, 0x50020082},
                        {"BorBtn", 1, "", 81, 66, 37, 25, 0x50010001}});
}

TEST(DialogTemplateTest, OrdinalTitlesAndCreationDataAreRead) {
  // One item: class ordinal 0x82, title ordinal 7, four bytes of creation data.
  const std::vector<uint8_t> bytes = {
      0,    0,    0,    0x50, 0,    0,    0, 0, 1, 0, 1,    0,    2,    0,   3, 0, 4, 0,
      0,    0,    0,    0,    0,    0,                                                    // header
      0,    0,    0,    0x50, 0,    0,    0, 0, 5, 0, 6,    0,    7,    0,   8, 0, 9, 0,  // item
      0xFF, 0xFF, 0x82, 0,    0xFF, 0xFF, 7, 0, 6, 0, 0xAA, 0xBB, 0xCC, 0xDD};
  // The header is 18 bytes and three empty 16-bit fields for menu, class and caption, 24 in all,
  // so the item starts on the 4-byte boundary it needs. Style 0x50000000 lacks DS_SETFONT, so no
  // font fields come between.
  const std::optional<DialogTemplate> dialog = ParseDialogTemplate(bytes);
  ASSERT_TRUE(dialog.has_value());
  ASSERT_EQ(dialog->Items.size(), 1u);
  const DialogItemTemplate& item = dialog->Items[0];
  EXPECT_EQ(item.ClassName(), "STATIC");
  EXPECT_EQ(item.Title, ResourceId(7));
  EXPECT_EQ(item.Id, 9);
  // The size word before the data is 6 because it counts its own two bytes as well as these four.
  EXPECT_EQ(item.CreationData, (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0xDD}));
}

TEST(DialogTemplateTest, MalformedTemplatesAreRejected) {
  const std::span<const uint8_t> about = ProgramResource(RT_DIALOG, IDD_ABOUT);
  std::vector<uint8_t> moreItems(about.begin(), about.end());
  // Offset 8 lies behind the two 4-byte style fields. With one item more than the bytes hold, the
  // reader runs out of data.
  moreItems[8] += 1;  // the item count
  std::vector<uint8_t> extended(about.begin(), about.end());
  // Version 1 followed by 0xFFFF, where the style would stand, marks the extended template format,
  // which this parser does not take.
  extended[0] = 1, extended[1] = 0, extended[2] = 0xFF, extended[3] = 0xFF;
  std::vector<uint8_t> oddCreationSize(about.begin(), about.end());
  // The template ends with the last item's creation size word. A size of 1 cannot even cover the
  // word itself.
  oddCreationSize[oddCreationSize.size() - 2] = 1;
  for (const std::vector<uint8_t>* bytes : {&moreItems, &extended, &oddCreationSize})
    EXPECT_FALSE(ParseDialogTemplate(*bytes));
}
