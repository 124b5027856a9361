// Hints for the highlighted menu item in the status bar of a decorated frame.

#include <QTest>

#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"

namespace {

// Checks that the status bar follows the menu: a highlighted item brings its hint, while a popup's
// title or a closed menu leaves the text empty. The hint arrives through the event loop and not at
// the moment of highlighting, so the table-driven test looks both before and after events are
// processed. A frame built without tracking must leave its status text alone.
class DecoratedFrameTest : public ShellFixture {};

// Popup and Item are positions counted from zero: 1 and 2 mean the third item of the second popup.
struct HintCase {
  const char* Name;  // the popup and the item
  int Popup;
  int Item;
  const char* Hint;
};

class DecoratedFrameHintTest : public ShellFixture, public testing::WithParamInterface<HintCase> {};

TEST_P(DecoratedFrameHintTest, HighlightedItemShowsItsHintOnceTheMenuIsIdle) {
  Start();
  const HintCase& hint = GetParam();
  // The popup's title is highlighted first, then the item in it, as when a user moves through the
  // menu.
  MenuBar()->setActiveAction(MenuBar()->actions().value(hint.Popup));
  Popup(hint.Popup)->setActiveAction(Popup(hint.Popup)->actions().value(hint.Item));
  // Still empty although the item is already highlighted: the hint waits until pending events are
  // processed.
  EXPECT_EQ(StatusBar().GetHintText(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(StatusBar().GetHintText(), hint.Hint);
}

// The positions follow the menu's order, so inserting an item there shifts the rows after it in
// the same popup.
INSTANTIATE_TEST_SUITE_P(
    EveryItem, DecoratedFrameHintTest,
    testing::Values(
        HintCase{"FileExit", 0, 0, "Quits the test application"},
        HintCase{"FunctionalityAsOptionTree", 1, 0,
                 "Use the custom control at its full versatility"},
        HintCase{"FunctionalityAsOptionList", 1, 1, "Use the custom control as an option list"},
        HintCase{"FunctionalityAsTreeView", 1, 2, "Use the custom control as a tree view"},
        HintCase{"FunctionalityAsListBox", 1, 3, "Use the custom control as a usual listbox"},
        HintCase{"CapacityOptionTree", 2, 0, "An option tree with 10000 items"},
        HintCase{"CapacityOptionList", 2, 1, "An option list with 10000 items"},
        HintCase{"CapacityTreeView", 2, 2, "A tree with 10000 items"},
        HintCase{"CapacityListBox", 2, 3, "A listbox with 10000 items"},
        HintCase{"HelpAbout", 3, 0, "About the zorvex application"}),
    CaseName());

TEST_F(DecoratedFrameTest, PopupTitleShowsAnEmptyHintAndClosingTheMenuClearsIt) {
  Start();
  Highlight(1, 0);
  // A hint must be showing first, or the empty text afterwards would prove nothing.
  ASSERT_EQ(StatusBar().GetHintText(), "Use the custom control at its full versatility");
  // An item of -1 highlights only the popup's title and no item in it.
  Highlight(2, -1);
  EXPECT_EQ(StatusBar().GetHintText(), "");

  Highlight(3, 0);
  ASSERT_EQ(StatusBar().GetHintText(), "About the zorvex application");
  CloseMenu();
  EXPECT_EQ(StatusBar().GetHintText(), "");
}

// Without menu selection tracking the frame shows no hints.
class UntrackedApp : public TApplication {
 public:
  void InitMainWindow() override {
    // The final false switches menu selection tracking off; menu and status bar are still there,
    // so only tracking can make the difference.
    auto* frame = new TDecoratedFrame(nullptr, "Untracked", new TWindow(nullptr), false);
    frame->AssignMenu(IDM_MAIN);
    frame->Insert(*new TStatusBar(frame), TDecoratedFrame::Bottom);
    MainWindow = frame;
  }
};

TEST_F(DecoratedFrameTest, FrameWithoutTrackingShowsNoHints) {
  Construct(SW_SHOWNORMAL, std::make_unique<UntrackedApp>());
  App().InitInstance();
  // A text set by hand exposes both possible mistakes: a hint replacing it on highlighting, and
  // the closing menu clearing it. An empty bar could not show the second.
  StatusBar().SetHintText("Ready");
  Highlight(0, 0);
  EXPECT_EQ(StatusBar().GetHintText(), "Ready");
  CloseMenu();
  EXPECT_EQ(StatusBar().GetHintText(), "Ready");
}

}  // namespace
