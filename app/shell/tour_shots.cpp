/*
 * Lays down the fixed list of tour shots as plain data. An entry has a name and sets only what
 * makes its shot different: a popup and item, a command, a key, a control, a text sample or a dark
 * desktop. Nothing is opened or clicked here; ClickThroughTestDialog is stored in the Prepare
 * field as a function. The commands are the CM_ identifiers that zorvexApp's response table maps
 * to its handlers, so each shot with a command needs an entry there.
 */
#include "platform/program_entry.h"

#include "app/dialogs/dlg_test.h"
#include "app/dialogs/dlg_test_tour.h"
#include "resources/resource_ids.h"

// Gives every caller the same vector, built on the first call. It is const, so a caller that wants
// other shots has to copy it.
const std::vector<TourShot>& ProgramTourShots() {
  // Designated initializers must follow the order in which TourShot declares its fields, and a
  // field left out keeps its default. For example "focused-ok-button" sets Command, Key and
  // Control and leaves Popup, Item and Prepare alone.
  static const std::vector<TourShot> shots = {
      {.Name = "frame"},
      {.Name = "file-menu", .Popup = 0, .Item = 0},
      {.Name = "functionality-menu", .Popup = 1, .Item = 0},
      {.Name = "capacity-menu", .Popup = 2, .Item = 0},
      {.Name = "help-menu", .Popup = 3, .Item = 0},
      // The test dialogs as they open and after a few clicks.
      {.Name = "as-option-tree", .Command = CM_ASOPTIONTREE},
      {.Name = "as-option-tree-clicked",
       .Command = CM_ASOPTIONTREE,
       .Prepare = ClickThroughTestDialog},
      {.Name = "as-option-list", .Command = CM_ASOPTIONLIST},
      {.Name = "as-option-list-clicked",
       .Command = CM_ASOPTIONLIST,
       .Prepare = ClickThroughTestDialog},
      {.Name = "as-tree-view", .Command = CM_ASTREEVIEW},
      {.Name = "as-tree-view-clicked", .Command = CM_ASTREEVIEW, .Prepare = ClickThroughTestDialog},
      {.Name = "as-list-box", .Command = CM_ASLISTBOX},
      {.Name = "as-list-box-clicked", .Command = CM_ASLISTBOX, .Prepare = ClickThroughTestDialog},
      {.Name = "capacity-option-tree", .Command = CM_CAPOPTIONTREE},
      {.Name = "capacity-option-tree-clicked",
       .Command = CM_CAPOPTIONTREE,
       .Prepare = ClickThroughTestDialog},
      {.Name = "capacity-option-list", .Command = CM_CAPOPTIONLIST},
      {.Name = "capacity-option-list-clicked",
       .Command = CM_CAPOPTIONLIST,
       .Prepare = ClickThroughTestDialog},
      {.Name = "capacity-tree-view", .Command = CM_CAPTREEVIEW},
      {.Name = "capacity-tree-view-clicked",
       .Command = CM_CAPTREEVIEW,
       .Prepare = ClickThroughTestDialog},
      {.Name = "capacity-list-box", .Command = CM_CAPLISTBOX},
      {.Name = "capacity-list-box-clicked",
       .Command = CM_CAPLISTBOX,
       .Prepare = ClickThroughTestDialog},
      {.Name = "about", .Command = CM_ABOUT},
      // The menu by keyboard, and the classic look of the standard controls.
      {.Name = "menu-by-f10", .Key = VK_F10},
      {.Name = "description-group-box", .Command = CM_ASOPTIONTREE, .Control = -1},
      {.Name = "focused-ok-button", .Command = CM_ASOPTIONTREE, .Key = VK_TAB, .Control = IDOK},
      {.Name = "digits-zoomed", .TextSample = "0123456789 10000"},
      // The characters that a poor rendering confuses, and the tree's bold labels.
      {.Name = "look-alikes-zoomed", .TextSample = "il1I| 0O 5S 8B 2Z ij!?:; Utility"},
      {.Name = "tree-labels-zoomed",
       .Command = CM_ASOPTIONTREE,
       .Prepare = ClickThroughTestDialog,
       .Control = TDlgTest::TreeId},
      // A test dialog in a dark desktop's colours.
      {.Name = "as-option-tree-dark-desktop",
       .Command = CM_ASOPTIONTREE,
       .Prepare = ClickThroughTestDialog,
       .DarkDesktop = true},
  };
  // The static outlives the call, so the returned reference stays good until the program ends.
  return shots;
}
