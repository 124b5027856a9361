// The main menu: its texts and commands are those of MENU 100, and its items
// are enabled exactly when a handler is found for them.

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QTest>

#include "platform/application/framework_ids.h"
#include "platform/embedded_resources.h"
#include "platform/resources/menu_template.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/command_probe_app.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

class WindowMenusTest : public ShellFixture {};

std::vector<MenuItemTemplate> MainMenuTemplate() {
  const ResourceFile resources(EmbeddedResources());
  return LoadMenuTemplate(resources, IDM_MAIN).value_or(std::vector<MenuItemTemplate>{});
}

QString Text(const std::string& cp1252) { return QString::fromLatin1(cp1252.c_str()); }

// What an item shows: its label, and in the column of keys its shortcut.
QString Shown(const QAction& item) {
  const QString keys = item.shortcut().toString(QKeySequence::PortableText);
  return keys.isEmpty() ? item.text() : item.text() + QLatin1Char('\t') + keys;
}

}  // namespace

// Every item chosen with the mouse sends its command to the application;
// "As List Box" sends 1 like any other command, not as an OK button.
TEST_F(WindowMenusTest, MenuHasTheTextsAndCommandsOfTheResource) {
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
      EXPECT_EQ(Shown(*Popup(p)->actions()[i]), Text(items[i].Text).trimmed());
      if (items[i].Command == CM_EXIT) continue;
      app.Commands.clear();
      Choose(p, i);
      EXPECT_EQ(app.Commands, (std::vector<CommandProbeApp::Received>{{items[i].Command, 0}}));
    }
  }
  EXPECT_NE(FrameWindow(), nullptr);
}

// A screen reader says an item's label, without the tab, the keys after it
// or trailing blanks, and the keys as the item's shortcut.
TEST_F(WindowMenusTest, ItemsAreNamedByTheirLabelsAndTheirKeysAreTheirShortcuts) {
  Start();
  struct Case {
    int Popup;
    int Item;
    const char* Name;
    const char* Keys;
  };
  for (const Case& c : {Case{0, 0, "Exit", "Alt+F4"}, Case{1, 0, "As Option Tree", ""},
                        Case{2, 3, "10000 Items List Box", ""}}) {
    SCOPED_TRACE(c.Name);
    Highlight(c.Popup, c.Item);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Popup(c.Popup));
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* item = menu->child(c.Item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), c.Name);
    EXPECT_EQ(item->text(QAccessible::Accelerator), c.Keys);
    CloseMenu();
  }
}

// Exit is the frame's own command; of the others, the application answers
// three here.
TEST_F(WindowMenusTest, ItemsAreEnabledExactlyWhenTheCommandRouteFindsAHandler) {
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
