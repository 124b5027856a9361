// The program's accelerator table against key messages: each of its six
// keys, with exactly its modifiers, is its command; nothing else is one.

#include "platform/application/accelerator_translation.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/support/case_name.h"
#include "tests/support/program_resources.h"

namespace {

struct KeyCase {
  const char* Name;  // the keys
  UINT Message;
  UINT Key;
  // Handed over beside the message, so that no case depends on the state of a real keyboard.
  KeyModifiers Held;
  // Empty when the message must not be taken for a command.
  std::optional<UINT> Command;
};

class AcceleratorTranslationTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorTranslationTest, KeyMessageIsItsEntrysCommandOrNone) {
  const auto table = LoadAcceleratorTable(ProgramResources(), IDA_MAIN);
  // A fatal check, since the table is dereferenced below.
  ASSERT_TRUE(table.has_value());
  const KeyCase& key = GetParam();
  EXPECT_EQ(AcceleratorCommand(*table, MSG{nullptr, key.Message, key.Key, 0}, key.Held),
            key.Command);
}

constexpr KeyModifiers None{};
constexpr KeyModifiers Shift{.Shift = true};
constexpr KeyModifiers Control{.Control = true};
constexpr KeyModifiers Alt{.Alt = true};

// The first six rows are the table's entries; the others must give nothing. Ctrl+Shift+Delete
// holds the modifiers of both Shift+Delete and Ctrl+Delete, yet is neither, so an extra modifier
// rules an entry out just as a lacking one does for plain Delete. Alt+Backspace comes as
// WM_SYSKEYDOWN, as Windows sends keys pressed with Alt, so that message has to be translated too.
// The released F3 shows that only the press counts; otherwise one keystroke would give its command
// twice.
INSTANTIATE_TEST_SUITE_P(
    Program, AcceleratorTranslationTest,
    testing::Values(KeyCase{"Shift+Delete", WM_KEYDOWN, VK_DELETE, Shift, CM_EDITCUT},
                    KeyCase{"Ctrl+Insert", WM_KEYDOWN, VK_INSERT, Control, CM_EDITCOPY},
                    KeyCase{"Shift+Insert", WM_KEYDOWN, VK_INSERT, Shift, CM_EDITPASTE},
                    KeyCase{"Ctrl+Delete", WM_KEYDOWN, VK_DELETE, Control, CM_EDITCLEAR},
                    KeyCase{"Alt+Backspace", WM_SYSKEYDOWN, VK_BACK, Alt, CM_EDITUNDO},
                    KeyCase{"F3", WM_KEYDOWN, VK_F3, None, CM_EDITFINDNEXT},
                    KeyCase{"Delete", WM_KEYDOWN, VK_DELETE, None, std::nullopt},
                    KeyCase{"Ctrl+Shift+Delete",
                            WM_KEYDOWN,
                            VK_DELETE,
                            {.Shift = true, .Control = true},
                            std::nullopt},
                    KeyCase{"Shift+F3", WM_KEYDOWN, VK_F3, Shift, std::nullopt},
                    KeyCase{"Backspace", WM_KEYDOWN, VK_BACK, None, std::nullopt},
                    KeyCase{"F3 released", WM_KEYUP, VK_F3, None, std::nullopt},
                    KeyCase{"Alt+F4", WM_SYSKEYDOWN, VK_F4, Alt, std::nullopt}),
    CaseName());

}  // namespace
