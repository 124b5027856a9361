// The four test dialogs in both variants, on real windows with real clicks:
// caption, the tree in the placeholder's place, the description text, the
// check-state scenarios of the product tree, and every node deleted while
// the windows still stand, however the dialog is closed.

#include <QApplication>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/data_sets/my_opt_node.h"
#include "app/dialogs/dlg_test1.h"
#include "app/dialogs/dlg_test2.h"
#include "app/dialogs/dlg_test3.h"
#include "app/dialogs/dlg_test4.h"
#include "platform/winapi.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/freed_blocks.h"
#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"

namespace {

// Looked for in every child of an open dialog, to catch a placeholder that is still there under
// another id.
constexpr const char* PlaceholderText = "pos and size of the option tree control";

// Gives the constructors of all four classes one signature, so the table below can hold them as
// plain function pointers.
template <class Dialog>
std::unique_ptr<TDlgTest> Make(int16_t capacity) {
  return std::make_unique<Dialog>(nullptr, "dlgtest", capacity);
}

// The cast is made on a pointer, so another class gives false instead of an exception.
template <class Dialog>
bool IsA(const TDialog& dialog) {
  return dynamic_cast<const Dialog*>(&dialog) != nullptr;
}

// One row drives both suites: the direct tests create the dialog through Open and Capacity, the
// menu tests through Popup and Item, and then confirm the class with IsItsClass.
struct DialogCase {
  const char* Name;
  std::unique_ptr<TDlgTest> (*Open)(int16_t capacity);
  bool (*IsItsClass)(const TDialog& dialog);
  // 0 selects the product tree with its 13 nodes, 1 the large tree with 10000 nodes or more.
  int16_t Capacity;
  // The menu item that opens it: popup and item positions.
  int Popup;
  int Item;
  const char* Caption;
  int16_t LeafMarkers;
  int16_t InvalidateChanged;
  // Nodes counts all nodes of the tree, Lines those that have a line when the dialog opens. Test1
  // has 13 nodes but 6 lines, because a closed branch hides the rest; the lists show all their
  // nodes, so there both numbers agree.
  size_t Nodes;
  int16_t Lines;
  // A few clicks: a branch expanded, a box toggled, a node selected.
  const char* Expand;
  // Null skips the step, as Expand does too.
  const char* Toggle;
  const char* Select;
  const char* Description;
};

// Makes test output name the case instead of dumping the bytes of the struct.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.Name; }

// Each dialog appears twice, with the product data and with the large data. The large trees have
// 10010 nodes, 10 groups and 10000 items, and open with the 10 group lines; the large lists have
// the 10000 items alone.
const DialogCase Cases[] = {
    {"Test1", Make<TDlgTest1>, IsA<TDlgTest1>, 0, 1, 0, "Test1 - Option Tree", 1, 1, 13, 6,
     "Choose One Utility", "Gridwell Calc for Windows", "Penmark Writer",
     "Word Processor with mail merge"},
    {"Test1Capacity", Make<TDlgTest1>, IsA<TDlgTest1>, 1, 2, 0, "Test1 - Option Tree", 1, 0, 10010,
     10, "    0-  999", "    1", "    2", "    2"},
    {"Test2", Make<TDlgTest2>, IsA<TDlgTest2>, 0, 1, 1, "Test2 - Option List", 0, 1, 13, 13,
     nullptr, "Penmark Writer", "Quillon Compiler",
     "Compiler with the very latest language features"},
    {"Test2Capacity", Make<TDlgTest2>, IsA<TDlgTest2>, 1, 2, 1, "Test2 - Option List", 0, 1, 10000,
     10000, nullptr, "Node 1", "Node 3", "Node 3"},
    {"Test3", Make<TDlgTest3>, IsA<TDlgTest3>, 0, 1, 2, "Test3 - Tree View", 1, 1, 13, 6,
     "Choose One Utility", nullptr, "Software Products",
     "All software products available are listed here"},
    {"Test3Capacity", Make<TDlgTest3>, IsA<TDlgTest3>, 1, 2, 2, "Test3 - Tree View", 1, 1, 10010,
     10, " 1000- 1999", nullptr, " 1000- 1999", " 1000- 1999"},
    {"Test4", Make<TDlgTest4>, IsA<TDlgTest4>, 0, 1, 3, "Test4 - List Box", 0, 1, 13, 13, nullptr,
     nullptr, "Daymark Planner", "Utility reminding you of all your meetings"},
    {"Test4Capacity", Make<TDlgTest4>, IsA<TDlgTest4>, 1, 2, 3, "Test4 - List Box", 0, 1, 10000,
     10000, nullptr, nullptr, "Node 5", "Node 5"},
};

// The cast is unchecked, so it may be used only on nodes of these dialogs' trees, which are all
// TMyOptNode.
std::string DescriptionOf(const TOptNode* node) {
  return static_cast<const TMyOptNode*>(node)->Description;
}

HWND DescriptionText(const TDialog& dialog) { return dialog.GetDlgItem(IDC_DESCRIPTION); }

// The dialog as it opens: caption, the tree exactly in the placeholder's
// place, no placeholder left, an empty description text.
void ExpectOpened(const TDlgTest& dialog, const DialogCase& c) {
  const HWND window = dialog.HWindow;
  const TMyOptTree& tree = *dialog.OptTree;
  EXPECT_EQ(WidgetOf(window)->windowTitle(), c.Caption);
  EXPECT_EQ(TextOf(window), c.Caption);
  // The rectangle is the placeholder's from the dialog template, converted to pixels.
  EXPECT_EQ(Geometry(tree.HWindow), InPixels(10, 10, 135, 107));
  EXPECT_EQ(dialog.GetDlgItem(IDC_OPTTREE_PLACEHOLDER), nullptr);
  for (const HWND child : Children(window)) EXPECT_NE(TextOf(child), PlaceholderText);
  // A failure here leaves this function only; the test that called it goes on.
  ASSERT_NE(DescriptionText(dialog), nullptr);
  EXPECT_NE(DescriptionText(dialog), tree.HWindow);
  EXPECT_EQ(TextOf(DescriptionText(dialog)), "");
  EXPECT_EQ(tree.LeafMarkers, c.LeafMarkers);
  EXPECT_EQ(tree.InvalidateChanged, c.InvalidateChanged);
  EXPECT_EQ(tree.LineCount, c.Lines);
}

// The case's few clicks, each checked for its effect.
void Click(TDlgTest& dialog, const DialogCase& c) {
  TMyOptTree& tree = *dialog.OptTree;
  // The branch has to be opened first, as the later clicks may need a node inside it. In
  // Test1Capacity the nodes "    1" and "    2" get their lines only when "    0-  999" is
  // expanded.
  if (c.Expand) {
    ClickButton(tree, c.Expand);
    EXPECT_TRUE(FindNode(tree, c.Expand)->Expanded) << c.Expand;
  }
  if (c.Toggle) {
    // Compared with the state before the click, because the cases start from different states.
    const int16_t before = FindNode(tree, c.Toggle)->CheckState;
    ClickBox(tree, c.Toggle);
    EXPECT_NE(FindNode(tree, c.Toggle)->CheckState, before) << c.Toggle;
  }
  // The label comes last, since a click on a box or a button selects its node too and would
  // replace the description.
  ClickLabel(tree, c.Select);
  EXPECT_EQ(tree.Selected, FindNode(tree, c.Select));
  EXPECT_EQ(TextOf(DescriptionText(dialog)), c.Description);
}

class DlgTestTest : public DialogFixture {};

class DlgTestEveryDialogTest : public DlgTestTest,
                               public testing::WithParamInterface<DialogCase> {};

TEST_P(DlgTestEveryDialogTest, OpensWithItsTreeInPlaceShowsDescriptionsAndDeletesItsNodesOnOk) {
  const DialogCase& c = GetParam();
  std::unique_ptr<TDlgTest> dialog = c.Open(c.Capacity);
  // The nodes exist as soon as the dialog object does, so they can be watched before any window is
  // created.
  FreedBlocks freed(AllNodes(*dialog->OptTree));
  ASSERT_EQ(freed.Watched(), c.Nodes);
  const int code = RunWithSteps(*dialog, [&] {
    Exposed(dialog->HWindow);
    ExpectOpened(*dialog, c);
    Click(*dialog, c);
    SaveScreenshot(dialog->HWindow, std::string("dialog_") + c.Name);
    ClickOk(dialog->HWindow);
  });
  EXPECT_EQ(code, IDOK);
  // The dialog object is still alive here, so it was the closing that deleted the nodes and not
  // the destructor.
  EXPECT_EQ(freed.Freed(), c.Nodes);
}

TEST_P(DlgTestEveryDialogTest, OpensInItsInitialStateEveryTime) {
  const DialogCase& c = GetParam();
  // Empty at the first opening, where the state is then compared with itself; each later opening
  // is compared with the one before it.
  std::optional<int16_t> firstState;
  for (int opening = 0; opening < 3; ++opening) {
    std::unique_ptr<TDlgTest> dialog = c.Open(c.Capacity);
    FreedBlocks freed(AllNodes(*dialog->OptTree));
    RunWithSteps(*dialog, [&] {
      Exposed(dialog->HWindow);
      ExpectOpened(*dialog, c);
      EXPECT_EQ(dialog->OptTree->Selected, nullptr);
      if (c.Toggle) {
        const int16_t state = FindNode(*dialog->OptTree, c.Toggle)->CheckState;
        EXPECT_EQ(state, firstState.value_or(state)) << "opening " << opening;
        firstState = state;
      }
      // Changes the check states and the selection on purpose, so that anything carried over would
      // show at the next opening.
      Click(*dialog, c);
      PressKey(dialog->HWindow, Qt::Key_Escape);
    });
    EXPECT_EQ(freed.Freed(), c.Nodes) << "opening " << opening;
  }
}

// Remembers what CleanupWindow found and left.
class ObservedDlgTest1 : public TDlgTest1 {
 public:
  using TDlgTest1::TDlgTest1;
  void CleanupWindow() override {
    // Recorded before the base class cleans up, to show that both windows still exist when the
    // deletion of the nodes begins.
    WindowsStood =
        TheWindowSystem().IsWindow(HWindow) && TheWindowSystem().IsWindow(OptTree->HWindow);
    TDlgTest1::CleanupWindow();
    FreedByCleanup = Freed ? Freed->Freed() : 0;
  }
  // Set by the test after construction, because the blocks to watch are known only once the dialog
  // has built its tree. It has to stay valid until CleanupWindow has run.
  const FreedBlocks* Freed = nullptr;
  bool WindowsStood = false;
  size_t FreedByCleanup = 0;
};

TEST_F(DlgTestTest, EveryWayOfClosingDeletesEveryNodeBeforeTheWindowsGoAndTheTreeWithTheDialog) {
  for (const DialogEnding& closing : CommonDialogEndings()) {
    SCOPED_TRACE(closing.Name);
    auto dialog = std::make_unique<ObservedDlgTest1>(nullptr, "dlgtest", 0);
    std::vector<const void*> blocks = AllNodes(*dialog->OptTree);
    // Taken before the tree object joins the list, so the nodes and the tree can be told apart.
    // With 13 nodes, 13 blocks must be free after the cleanup and 14 once the dialog object is
    // gone.
    const size_t nodes = blocks.size();
    blocks.push_back(dialog->OptTree);
    FreedBlocks freed(blocks);
    dialog->Freed = &freed;
    const int code = RunWithSteps(*dialog, [&] {
      Exposed(dialog->HWindow);
      // Leaves a node selected, so the dialog closes while its tree still refers to one of the
      // nodes being deleted.
      ClickLabel(*dialog->OptTree, "Kestrix Compiler");
      closing.Do(dialog->HWindow);
    });
    EXPECT_EQ(code, closing.Code);
    EXPECT_TRUE(dialog->WindowsStood);
    EXPECT_EQ(dialog->FreedByCleanup, nodes);
    EXPECT_EQ(freed.Freed(), nodes) << "the tree object lives as long as the dialog object";
    dialog.reset();
    EXPECT_EQ(freed.Freed(), nodes + 1);
  }
}

// The product tree's rules as a user meets them, click by click.
TEST_F(DlgTestTest, TheProductTreeAnswersClicksByItsRules) {
  // The three places on a node's line that can be clicked.
  enum class Part { Label, Box, Button };
  struct Step {
    Part On;
    const char* Node;
  };
  struct Scenario {
    const char* Name;
    std::vector<Step> Steps;
    // The check states expected after the last step; empty where only the description matters.
    std::vector<std::pair<const char*, int16_t>> States;
    const char* Description;
  };
  // A group is mixed when its items differ. In the third scenario the click clears the other items
  // but "Quillon Compiler" stays checked, so "Software Products" ends up mixed and not unchecked.
  const std::vector<Scenario> scenarios = {
      {"an exclusive sibling unchecks the other",
       {{Part::Button, "Choose One Utility"}, {Part::Box, "Contact Tray for Windows"}},
       {{"Contact Tray for Windows", StateChecked},
        {"Daymark Planner", StateUnchecked},
        {"Choose One Utility", StateMixed}},
       "A simple free form record keeper"},
      {"an item of an exclusive group unchecks the group's siblings",
       {{Part::Button, "Choose One Utility"},
        {Part::Button, "Toolvane Desk"},
        {Part::Box, "Toolvane Disk Medic"}},
       {{"Toolvane Disk Medic", StateChecked},
        {"Toolvane Desk", StateMixed},
        {"Daymark Planner", StateUnchecked},
        {"Choose One Utility", StateMixed},
        {"Software Products", StateMixed}},
       "Program testing and repairing your hard disk"},
      {"unchecking the top group leaves the grey item checked",
       {{Part::Box, "Software Products"}},
       {{"Software Products", StateMixed},
        {"Quillon Compiler", StateChecked},
        {"Gridwell Calc for Windows", StateUnchecked},
        {"Penmark Writer", StateUnchecked},
        {"Choose One Utility", StateUnchecked},
        {"Daymark Planner", StateUnchecked},
        {"Kestrix Compiler", StateUnchecked}},
       "All software products available are listed here"},
      {"each selection replaces the description",
       {{Part::Button, "Choose One Utility"},
        {Part::Label, "Toolvane Desk"},
        {Part::Label, "Software Products"}},
       {},
       "All software products available are listed here"},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.Name);
    // A new dialog for each scenario, as the expected states count from the initial ones.
    TDlgTest1 dialog(nullptr, "dlgtest", 0);
    TMyOptTree& tree = *dialog.OptTree;
    RunWithSteps(dialog, [&] {
      Exposed(dialog.HWindow);
      for (const Step& step : scenario.Steps) {
        if (step.On == Part::Label) ClickLabel(tree, step.Node);
        if (step.On == Part::Box) ClickBox(tree, step.Node);
        if (step.On == Part::Button) ClickButton(tree, step.Node);
        // Holds for all three parts: a click on a box or a button also selects the node, so the
        // description follows each step.
        EXPECT_EQ(TextOf(DescriptionText(dialog)), DescriptionOf(FindNode(tree, step.Node)))
            << step.Node;
      }
      for (const auto& [label, state] : scenario.States)
        EXPECT_EQ(FindNode(tree, label)->CheckState, state) << label;
      EXPECT_EQ(TextOf(DescriptionText(dialog)), scenario.Description);
    });
  }
}

// The same dialogs opened by their menu items in the running program.
class DlgTestMenuCommandTest : public ShellFixture,
                               public testing::WithParamInterface<DialogCase> {};

TEST_P(DlgTestMenuCommandTest,
       OpensItsDialogOverTheFrameAndTheDialogDeletesEverythingWhenItCloses) {
  const DialogCase& c = GetParam();
  Start();
  // Can be filled only from within the steps, once the program has created the dialog, yet is
  // needed after the dialog is gone.
  std::optional<FreedBlocks> freed;
  size_t nodes = 0;
  RunCommandWithSteps([&] { Choose(c.Popup, c.Item); },
                      [&](TDialog& dialog) {
                        EXPECT_TRUE(c.IsItsClass(dialog));
                        // The reference cast throws if the dialog is of another kind, so the lines
                        // below can rely on it.
                        auto& test = dynamic_cast<TDlgTest&>(dialog);
                        EXPECT_EQ(GetParent(dialog.HWindow), FrameWindow());
                        std::vector<const void*> blocks = AllNodes(*test.OptTree);
                        nodes = blocks.size();
                        // Here the program owns the dialog and destroys it after closing, so the
                        // tree object must be freed as well. In the direct tests the test itself
                        // holds the dialog object, and the tree lives on with it.
                        blocks.push_back(test.OptTree);
                        freed.emplace(blocks);
                        Exposed(dialog.HWindow);
                        ExpectOpened(test, c);
                        Click(test, c);
                        ::PressKey(dialog.HWindow, Qt::Key_Escape);
                      });
  EXPECT_EQ(nodes, c.Nodes);
  // Stops the test if the steps never ran, since the next line reads the value.
  ASSERT_TRUE(freed.has_value());
  EXPECT_EQ(freed->Freed(), freed->Watched()) << "every node and the tree object";
  // CM_ASLISTBOX has the value 1, the same as IDOK, so the frame must not take this menu command
  // for a click on OK and close.
  EXPECT_TRUE(System.IsWindow(FrameWindow())) << "command 1 is no OK button for the frame";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Both suites run over the same rows, so a new row in Cases is tested directly and through the
// menu.
INSTANTIATE_TEST_SUITE_P(Dialogs, DlgTestEveryDialogTest, testing::ValuesIn(Cases), CaseName());
INSTANTIATE_TEST_SUITE_P(Menu, DlgTestMenuCommandTest, testing::ValuesIn(Cases), CaseName());

}  // namespace
