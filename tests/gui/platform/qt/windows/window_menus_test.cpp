// The main menu: its texts and commands are those of MENU 100, its items are
// enabled exactly when a handler is found for them, and highlighting an item
// shows its hint in the status bar.

#include <QTest>

#include "platform/application/framework_ids.h"
#include "platform/embedded_resources.h"
#include "platform/resources/menu_template.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"

namespace {

class MenuBarTest : public ShellTest {};
class StatusHintTest : public ShellTest {};

std::vector<MenuItemTemplate> MainMenuTemplate() {
  const ResourceFile resources(EmbeddedResources());
  return LoadMenuTemplate(resources, IDM_MAIN).value_or(std::vector<MenuItemTemplate>{});
}

QString Text(const std::string& cp1252) { return QString::fromLatin1(cp1252.c_str()); }

}  // namespace

// Every item chosen with the mouse sends its command to the application;
// "As List Box" sends 1 like any other command, not as an OK button.
TEST_F(MenuBarTest, MenuHasTheTextsAndCommandsOfTheResource) {
  auto probe = std::make_unique<CommandProbeApp>();
  CommandProbeApp& app = *probe;
  Construct(SW_SHOWNORMAL, std::move(probe));
  App().InitInstance();
  const std::vector<MenuItemTemplate> bar = MainMenuTemplate();
  ASSERT_EQ(bar.size(), 4u);
  ASSERT_NE(MenuBar(), nullptr);
  ASSERT_EQ(MenuBar()->actions().size(), 4);
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(MenuBar()->actions()[p]->text(), Text(bar[p].Text));
    const std::vector<MenuItemTemplate>& items = bar[p].Items;
    ASSERT_EQ(Popup(p)->actions().size(), static_cast<qsizetype>(items.size()));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      EXPECT_EQ(Popup(p)->actions()[i]->text(), Text(items[i].Text));
      if (items[i].Command == CM_EXIT) continue;
      app.Commands.clear();
      Choose(p, i);
      EXPECT_EQ(app.Commands, (std::vector<CommandProbeApp::Received>{{items[i].Command, 0}}));
    }
  }
  EXPECT_NE(FrameWindow(), nullptr);
}

// Exit is the frame's own command; of the others, the application answers
// three here.
TEST_F(MenuBarTest, ItemsAreEnabledExactlyWhenTheCommandRouteFindsAHandler) {
  const std::set<UINT> answered = {CM_ASOPTIONLIST, CM_ASLISTBOX, CM_CAPOPTIONLIST};
  Construct(SW_SHOWNORMAL, std::make_unique<CommandProbeApp>(answered));
  App().InitInstance();
  const std::vector<MenuItemTemplate> bar = MainMenuTemplate();
  for (int p = 0; p < static_cast<int>(bar.size()); ++p) {
    Highlight(p, -1);
    const std::vector<MenuItemTemplate>& items = bar[p].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      SCOPED_TRACE(items[i].Text);
      const bool handled = items[i].Command == CM_EXIT || answered.contains(items[i].Command);
      EXPECT_EQ(Popup(p)->actions().value(i)->isEnabled(), handled);
    }
    CloseMenu();
  }
}

struct HintCase {
  const char* Name;  // the popup and the item
  int Popup;
  int Item;
  const char* Hint;
};

class MenuHintTest : public ShellTest, public testing::WithParamInterface<HintCase> {};

TEST_P(MenuHintTest, HighlightedItemShowsItsHintOnceTheMenuIsIdle) {
  Start();
  const HintCase& hint = GetParam();
  MenuBar()->setActiveAction(MenuBar()->actions().value(hint.Popup));
  Popup(hint.Popup)->setActiveAction(Popup(hint.Popup)->actions().value(hint.Item));
  EXPECT_EQ(StatusBar().GetHintText(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(StatusBar().GetHintText(), hint.Hint);
}

INSTANTIATE_TEST_SUITE_P(
    EveryItem, MenuHintTest,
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

TEST_F(StatusHintTest, PopupTitleShowsAnEmptyHintAndClosingTheMenuClearsIt) {
  Start();
  Highlight(1, 0);
  ASSERT_EQ(StatusBar().GetHintText(), "Use the custom control at its full versatility");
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
    auto* frame = new TDecoratedFrame(nullptr, "Untracked", new TWindow(nullptr), false);
    frame->AssignMenu(IDM_MAIN);
    frame->Insert(*new TStatusBar(frame), TDecoratedFrame::Bottom);
    MainWindow = frame;
  }
};

TEST_F(StatusHintTest, FrameWithoutTrackingShowsNoHints) {
  Construct(SW_SHOWNORMAL, std::make_unique<UntrackedApp>());
  App().InitInstance();
  StatusBar().SetHintText("Ready");
  Highlight(0, 0);
  EXPECT_EQ(StatusBar().GetHintText(), "Ready");
  CloseMenu();
  EXPECT_EQ(StatusBar().GetHintText(), "Ready");
}
