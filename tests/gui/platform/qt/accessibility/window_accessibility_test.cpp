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

QAccessibleInterface* Accessible(HWND window) {
  return QAccessible::queryAccessibleInterface(WidgetOf(window));
}

// What a reader reads of a line: its name and the states that matter here.
struct ReadLine {
  std::string Name;
  std::string States;  // "x" checked, "m" mixed, "r" read-only, "+" collapsed, "-" expanded, "s"
  bool operator==(const ReadLine&) const = default;
};

void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << line.Name << " [" << line.States << "]";
}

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

QAccessibleInterface* LineNamed(QAccessibleInterface* tree, const QString& name) {
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == name) return tree->child(i);
  return nullptr;
}

// Runs an action of a line by its name, as a reader does.
void Act(QAccessibleInterface* tree, const QString& line, const QString& action) {
  QAccessibleInterface* item = LineNamed(tree, line);
  ASSERT_NE(item, nullptr) << line.toStdString();
  ASSERT_NE(item->actionInterface(), nullptr);
  ASSERT_TRUE(item->actionInterface()->actionNames().contains(action))
      << line.toStdString() << " offers "
      << item->actionInterface()->actionNames().join(',').toStdString();
  item->actionInterface()->doAction(action);
}

// Every announcement Qt would pass to the desktop, with the line it is about.
std::vector<std::string>* Heard = nullptr;

void Hear(QAccessibleEvent* event) {
  if (Heard == nullptr) return;
  QAccessibleInterface* about = event->accessibleInterface();
  const std::string name = about ? about->text(QAccessible::Name).toStdString() : "";
  if (event->type() == QAccessible::StateChanged) {
    const QAccessible::State s = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Heard->push_back(std::string(s.checked ? "check " : s.expanded ? "branch " : "select ") + name);
  } else if (event->type() == QAccessible::Selection) {
    Heard->push_back("selection " + name);
  } else if (event->type() == QAccessible::TableModelChanged) {
    Heard->push_back("lines");
  }
}

// A listener for the length of a test.
class Listening {
 public:
  Listening() {
    Heard = &Events;
    ListenToAccessibleEvents(&Hear);
  }
  ~Listening() {
    ListenToAccessibleEvents(nullptr);
    Heard = nullptr;
  }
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
    EXPECT_EQ(ReadLines(tree), (std::vector<ReadLine>{{"Software Products", "m-"},
                                                      {"Gridwell Calc for Windows", ""},
                                                      {"Penmark Writer", "x"},
                                                      {"Quillon Compiler", "xr"},
                                                      {"Choose One Utility", "m+"},
                                                      {"Kestrix Compiler", "x"}}));
    for (int i = 0; i < tree->childCount(); ++i) {
      EXPECT_EQ(tree->child(i)->role(), QAccessible::TreeItem);
      EXPECT_EQ(tree->child(i)->parent(), tree);
      EXPECT_EQ(tree->indexOfChild(tree->child(i)), i);
      EXPECT_EQ(tree->child(i), tree->child(i)) << "one interface per line";
    }
    // Levels and places come from the window's content, which the bridge reads.
    AccessibleContent& content = *dialog.OptTree->GetAccessibleContent();
    const int levels[] = {1, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(content.Item(i).Level, levels[i]) << i;
    EXPECT_EQ(content.Item(4).PositionInSet, 4);
    EXPECT_EQ(content.Item(4).SetSize, 5);
    EXPECT_EQ(tree->child(2)->text(QAccessible::Description), "Word Processor with mail merge");
    QAccessibleInterface* description = Accessible(dialog.GetDlgItem(IDC_DESCRIPTION));
    EXPECT_EQ(description->role(), QAccessible::StaticText);
    EXPECT_EQ(description->text(QAccessible::Name), "");
    ClickLabel(*dialog.OptTree, "Penmark Writer");
    EXPECT_EQ(description->text(QAccessible::Name), "Word Processor with mail merge");
    EXPECT_EQ(Read(tree->child(2)), (ReadLine{"Penmark Writer", "xs"}));
    ClickOk(dialog.HWindow);
  });
}

TEST_F(WindowAccessibilityTest, ActionsDoWhatClicksDoAndAreAnnounced) {
  Listening listener;
  TDlgTest1 dialog(nullptr, "dlgtest", 0);
  RunWithSteps(dialog, [&] {
    Exposed(dialog.HWindow);
    QAccessibleInterface* tree = Accessible(dialog.OptTree->HWindow);
    QAccessibleInterface* description = Accessible(dialog.GetDlgItem(IDC_DESCRIPTION));
    Act(tree, "Choose One Utility", "expand");
    EXPECT_EQ(tree->childCount(), 10);
    EXPECT_EQ(dialog.OptTree->LineCount, 10);
    EXPECT_EQ(Read(tree->child(5)), (ReadLine{"Daymark Planner", "x"}));
    listener.Events.clear();

    Act(tree, "Contact Tray for Windows", "toggle");
    EXPECT_EQ(Read(LineNamed(tree, "Contact Tray for Windows")),
              (ReadLine{"Contact Tray for Windows", "xs"}));
    EXPECT_EQ(Read(LineNamed(tree, "Daymark Planner")), (ReadLine{"Daymark Planner", ""}));
    EXPECT_EQ(Read(LineNamed(tree, "Choose One Utility")), (ReadLine{"Choose One Utility", "m-"}));
    EXPECT_EQ(FindNode(*dialog.OptTree, "Contact Tray for Windows")->CheckState, StateChecked);
    EXPECT_EQ(FindNode(*dialog.OptTree, "Daymark Planner")->CheckState, StateUnchecked);
    EXPECT_EQ(description->text(QAccessible::Name), "A simple free form record keeper");
    EXPECT_EQ(listener.Events,
              (std::vector<std::string>{"select Contact Tray for Windows",
                                        "selection Contact Tray for Windows",
                                        // its state passed through checked on the way
                                        "check Choose One Utility", "check Daymark Planner",
                                        "check Contact Tray for Windows"}));
    listener.Events.clear();

    Act(tree, "Choose One Utility", "collapse");
    EXPECT_EQ(tree->childCount(), 6);
    EXPECT_EQ(Read(tree->child(5)), (ReadLine{"Kestrix Compiler", "x"}));
    EXPECT_EQ(tree->child(6), nullptr);
    EXPECT_EQ(listener.Events,
              (std::vector<std::string>{"select Choose One Utility", "selection Choose One Utility",
                                        "lines", "branch Choose One Utility"}));
    Act(tree, "Kestrix Compiler", "select");
    EXPECT_EQ(description->text(QAccessible::Name), "Compiler with a visual workbench");
    ClickOk(dialog.HWindow);
  });
}
