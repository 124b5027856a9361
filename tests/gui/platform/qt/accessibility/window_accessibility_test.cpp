// The test dialog through Qt's accessibility, as an assistive technology in
// the process sees it: roles and names of the dialog and its texts, the
// option tree's lines with their states, actions that do what clicks do, and
// the announcements that follow them.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <string>
#include <vector>

#include "app/dialogs/dlg_test1.h"
#include "platform/qt/accessibility/window_accessibility.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"

namespace {

// Reads the test dialog and its option tree through Qt's accessible interfaces and compares them
// with the window objects behind them. Helpers turn a line into a name and a short string of
// states, find a line by its name and run one of its actions. Announcements arrive in a plain
// function, which reaches the running test's list through a global pointer that a listener object
// sets for its lifetime. The checks run while the dialog is up, and each run ends with a click on
// OK.
QAccessibleInterface* Accessible(HWND window) {
  return QAccessible::queryAccessibleInterface(WidgetOf(window));
}

// What a reader reads of a line: its name and the states that matter here.
struct ReadLine {
  std::string Name;
  std::string States;  // "x" checked, "m" mixed, "r" read-only, "+" collapsed, "-" expanded, "s"
  bool operator==(const ReadLine&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print lines that differ. It
// must therefore stay in the namespace of ReadLine.
void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << line.Name << " [" << line.States << "]";
}

// The letters are added in a fixed order, and expected strings must keep to it: a checked,
// read-only line is "xr", a checked and selected one "xs", a mixed and expanded one "m-". A line
// that cannot expand gets neither plus nor minus.
ReadLine Read(QAccessibleInterface* line) {
  const QAccessible::State s = line->state();
  std::string states;
  if (s.checked) states += 'x';
  if (s.checkStateMixed) states += 'm';
  if (s.readOnly) states += 'r';
  if (s.expandable) states += s.expanded ? '-' : '+';
  if (s.selected) states += 's';
  return {line->text(QAccessible::Name).toStdString(), states};
}

std::vector<ReadLine> ReadLines(QAccessibleInterface* tree) {
  std::vector<ReadLine> lines;
  lines.reserve(tree->childCount());
  for (int i = 0; i < tree->childCount(); ++i) lines.push_back(Read(tree->child(i)));
  return lines;
}

// Returns the first line with exactly this name, or null if there is none. Lines inside a
// collapsed group are not found, as they are not children of the tree at that time.
QAccessibleInterface* LineNamed(QAccessibleInterface* tree, const QString& name) {
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == name) return tree->child(i);
  return nullptr;
}

// Runs an action of a line by its name, as a reader does.
void Act(QAccessibleInterface* tree, const QString& line, const QString& action) {
  QAccessibleInterface* item = LineNamed(tree, line);
  // A failed ASSERT leaves only this function; the calling test goes on with its next check.
  ASSERT_NE(item, nullptr) << line.toStdString();
  ASSERT_NE(item->actionInterface(), nullptr);
  ASSERT_TRUE(item->actionInterface()->actionNames().contains(action))
      << line.toStdString() << " offers "
      << item->actionInterface()->actionNames().join(',').toStdString();
  item->actionInterface()->doAction(action);
}

// Every announcement Qt would pass to the desktop, with the line it is about.
std::vector<std::string>* Heard = nullptr;

// Turns an event into a word and the name of its line; event types not listed are dropped. For a
// state change the flags say what changed, not the new value, so "check" stands for checking and
// unchecking alike, and "select" for both directions too. If several flags are set, the first one
// tested gives the word. A shown object that is no notification becomes "?", which makes the
// comparison of lists fail.
void Hear(QAccessibleEvent* event) {
  if (Heard == nullptr) return;
  QAccessibleInterface* about = event->accessibleInterface();
  const std::string name = about ? about->text(QAccessible::Name).toStdString() : "";
  if (event->type() == QAccessible::StateChanged) {
    const QAccessible::State s = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Heard->push_back(std::string(s.checked ? "check " : s.expanded ? "branch " : "select ") + name);
  } else if (event->type() == QAccessible::Selection) {
    Heard->push_back("selection " + name);
  } else if (event->type() == QAccessible::SelectionRemove) {
    Heard->push_back("unselection " + name);
  } else if (event->type() == QAccessible::Focus) {
    Heard->push_back("focus " + name);
  } else if (event->type() == QAccessible::ObjectShow) {
    Heard->push_back(about->role() == QAccessible::Notification ? "announce " + name : "?");
  } else if (event->type() == QAccessible::TableModelChanged) {
    Heard->push_back("lines");
  }
}

// A listener for the length of a test.
class Listening {
 public:
  Listening() {
    // The pointer is set before the function is installed, and the destructor goes the other way
    // round, so Hear is not left installed with a pointer to a list that is gone. There is one
    // global pointer, hence one listener at a time.
    Heard = &Events;
    ListenToAccessibleEvents(&Hear);
  }
  ~Listening() {
    ListenToAccessibleEvents(nullptr);
    Heard = nullptr;
  }
  // A copy's destructor would stop the listening and clear the global pointer while the first
  // object is still in use.
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  std::vector<std::string> Events;
};

class WindowAccessibilityTest : public DialogFixture {};

}  // namespace

TEST_F(WindowAccessibilityTest, TheDialogItsTextsAndTheTreesLinesReadAsTheyShow) {
  TDlgTest1 dialog(nullptr, "dlgtest", 0);
  RunWithSteps(dialog, [&] {
    Exposed(dialog.HWindow);
    QAccessibleInterface* window = Accessible(dialog.HWindow);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), "Test1 - Option Tree");
    QAccessibleInterface* tree = Accessible(dialog.OptTree->HWindow);
    EXPECT_EQ(tree->role(), QAccessible::Tree);
    // "Choose One Utility" is collapsed, so its four lines are missing here and the tree has six
    // children. The group above it is expanded and therefore carries the minus.
    EXPECT_EQ(ReadLines(tree), (std::vector<ReadLine>{{"Software Products", "m-"},
                                                      {"Gridwell Calc for Windows", ""},
                                                      {"Penmark Writer", "x"},
                                                      {"Quillon Compiler", "xr"},
                                                      {"Choose One Utility", "m+"},
                                                      {"Kestrix Compiler", "x"}}));
    for (int i = 0; i < tree->childCount(); ++i) {
      EXPECT_EQ(tree->child(i)->role(), QAccessible::TreeItem);
      // The tree is flat: lines inside a group also have the tree itself as parent, and their
      // index is the row on screen. The depth appears only in the description.
      EXPECT_EQ(tree->child(i)->parent(), tree);
      EXPECT_EQ(tree->indexOfChild(tree->child(i)), i);
      EXPECT_EQ(tree->child(i), tree->child(i)) << "one interface per line";
    }
    // The place is in the description, and the row in the tree's table.
    EXPECT_EQ(tree->text(QAccessible::Name), "Options");
    EXPECT_EQ(tree->child(0)->text(QAccessible::Description),
              "level 1, 1 of 1. All software products available are listed here");
    // "Penmark Writer" is the second of the five entries directly below "Software Products", hence
    // "2 of 5". The hint text of the line follows the place.
    EXPECT_EQ(tree->child(2)->text(QAccessible::Description),
              "level 2, 2 of 5. Word Processor with mail merge");
    QAccessibleTableInterface* table = tree->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 1);
    // A row of the table is the line with the same index, and it must be the same interface object
    // as the child. There is one column, so column 1 is already out of range and gives null.
    EXPECT_EQ(table->cellAt(4, 0), tree->child(4));
    EXPECT_EQ(table->cellAt(4, 1), nullptr);
    ASSERT_NE(tree->child(4)->tableCellInterface(), nullptr);
    EXPECT_EQ(tree->child(4)->tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(table->selectedRows(), QList<int>{});
    const QRect penmark = tree->child(2)->rect();
    // The left edge belongs to the line's rectangle, and the pixel just left of it belongs to no
    // line.
    EXPECT_EQ(tree->childAt(penmark.left(), penmark.center().y()), tree->child(2));
    EXPECT_EQ(tree->childAt(penmark.left() - 1, penmark.center().y()), nullptr);
    QAccessibleInterface* description = Accessible(dialog.GetDlgItem(IDC_DESCRIPTION));
    EXPECT_EQ(description->role(), QAccessible::StaticText);
    EXPECT_EQ(description->text(QAccessible::Name), "");
    EXPECT_TRUE(tree->state().focusable);
    EXPECT_FALSE(tree->state().focused);
    ClickLabel(*dialog.OptTree, "Penmark Writer");
    EXPECT_EQ(description->text(QAccessible::Name), "Word Processor with mail merge");
    EXPECT_EQ(Read(tree->child(2)), (ReadLine{"Penmark Writer", "xs"}));
    // The tree holds the focus itself, and its focused line is the selected one.
    EXPECT_TRUE(tree->state().focused);
    for (int i = 0; i < tree->childCount(); ++i) {
      EXPECT_TRUE(tree->child(i)->state().focusable) << i;
      EXPECT_EQ(tree->child(i)->state().focused, i == 2) << i;
    }
    EXPECT_EQ(table->selectedRows(), QList<int>{2});
    EXPECT_TRUE(table->isRowSelected(2));
    ClickOk(dialog.HWindow);
  });
}

TEST_F(WindowAccessibilityTest, ActionsDoWhatClicksDoAndAreAnnounced) {
  // Declared before the dialog, it listens from the dialog's creation on and is destroyed after
  // it. As the first list below holds only what the expansion causes, opening the dialog must not
  // add any entry.
  Listening listener;
  TDlgTest1 dialog(nullptr, "dlgtest", 0);
  RunWithSteps(dialog, [&] {
    Exposed(dialog.HWindow);
    QAccessibleInterface* tree = Accessible(dialog.OptTree->HWindow);
    QAccessibleInterface* description = Accessible(dialog.GetDlgItem(IDC_DESCRIPTION));
    Act(tree, "Choose One Utility", "expand");
    // The six lines shown before plus the group's four. The tree object's own count must agree
    // with the accessible one.
    EXPECT_EQ(tree->childCount(), 10);
    EXPECT_EQ(dialog.OptTree->LineCount, 10);
    EXPECT_EQ(Read(tree->child(5)), (ReadLine{"Daymark Planner", "x"}));
    // The action first selects the line and moves the focus to it, as a click would. Only then
    // come the changed set of lines, the new branch state and the spoken summary.
    EXPECT_EQ(listener.Events, (std::vector<std::string>{
                                   "select Choose One Utility", "selection Choose One Utility",
                                   "focus Choose One Utility", "lines", "branch Choose One Utility",
                                   "announce Choose One Utility partially checked, expanded"}));
    // Emptied after each comparison so that the next list holds the events of a single action.
    listener.Events.clear();

    Act(tree, "Contact Tray for Windows", "toggle");
    EXPECT_EQ(Read(LineNamed(tree, "Contact Tray for Windows")),
              (ReadLine{"Contact Tray for Windows", "xs"}));
    // The group allows one choice: checking "Contact Tray for Windows" unchecks "Daymark Planner",
    // and the group itself stays mixed.
    EXPECT_EQ(Read(LineNamed(tree, "Daymark Planner")), (ReadLine{"Daymark Planner", ""}));
    EXPECT_EQ(Read(LineNamed(tree, "Choose One Utility")), (ReadLine{"Choose One Utility", "m-"}));
    EXPECT_EQ(FindNode(*dialog.OptTree, "Contact Tray for Windows")->CheckState, StateChecked);
    EXPECT_EQ(FindNode(*dialog.OptTree, "Daymark Planner")->CheckState, StateUnchecked);
    EXPECT_EQ(description->text(QAccessible::Name), "A simple free form record keeper");
    // The group's change is no announcement: the focus is on the line toggled.
    EXPECT_EQ(listener.Events,
              (std::vector<std::string>{
                  "select Choose One Utility", "unselection Choose One Utility",
                  "select Contact Tray for Windows", "selection Contact Tray for Windows",
                  "focus Contact Tray for Windows",
                  // its state passed through checked on the way
                  "check Choose One Utility", "check Daymark Planner",
                  "check Contact Tray for Windows"}));
    listener.Events.clear();

    Act(tree, "Choose One Utility", "collapse");
    EXPECT_EQ(tree->childCount(), 6);
    EXPECT_EQ(Read(tree->child(5)), (ReadLine{"Kestrix Compiler", "x"}));
    // After collapsing, the valid indexes are 0 to 5 again, and asking for one past the end gives
    // null.
    EXPECT_EQ(tree->child(6), nullptr);
    EXPECT_EQ(listener.Events,
              (std::vector<std::string>{
                  "select Contact Tray for Windows", "unselection Contact Tray for Windows",
                  "select Choose One Utility", "selection Choose One Utility",
                  "focus Choose One Utility", "lines", "branch Choose One Utility",
                  "announce Choose One Utility partially checked, collapsed"}));
    Act(tree, "Kestrix Compiler", "select");
    EXPECT_EQ(description->text(QAccessible::Name), "Compiler with a visual workbench");
    ClickOk(dialog.HWindow);
  });
}

// The capacity variant: a thousand lines below the first group, most of them
// out of view.
TEST_F(WindowAccessibilityTest, OnlyTheLinesInTheClientAreaShow) {
  TDlgTest1 dialog(nullptr, "dlgtest", 1);
  RunWithSteps(dialog, [&] {
    Exposed(dialog.HWindow);
    TOptTree& optTree = *dialog.OptTree;
    QAccessibleInterface* tree = Accessible(optTree.HWindow);
    // Expanding the first group must come before the scrolling, since its lines are what makes the
    // tree far longer than its client area.
    tree->child(0)->actionInterface()->doAction("expand");
    ASSERT_EQ(tree->childCount(), 1010);
    optTree.EvVScroll(SB_LINEDOWN, 0);
    ASSERT_EQ(optTree.TopLine, 1);
    const int height = optTree.GetClientRect().Height();
    const int inView = (height + optTree.LineHeight - 1) / optTree.LineHeight;
    for (int i = 0; i < tree->childCount(); ++i)
      EXPECT_EQ(tree->child(i)->state().offscreen, i < 1 || i >= 1 + inView) << i;
    ClickOk(dialog.HWindow);
  });
}
