#pragma once
// The test program's application object: its main frame with menu, icon,
// accelerators and status bar, and the command table through which the menu
// reaches the test dialogs and the About box.

#include "platform/application/application.h"
#include "platform/window.h"

class zorvexApp : public TApplication {
 public:
  zorvexApp();
  ~zorvexApp() override;

  // The frame's client window; the frame owns it.
  TWindow* Client = nullptr;

  // The command table first, then TApplication's.
  bool Find(TEventInfo& info) override;
  static const TResponseTable& ResponseTable();

  void InitMainWindow() override;

  // The test dialogs (test_commands.cpp).
  void CmAsOptionTree();
  void CmAsOptionList();
  void CmAsTreeView();
  void CmAsListBox();
  void CmCapOptionTree();
  void CmCapOptionList();
  void CmCapTreeView();
  void CmCapListBox();

  // The About box (about_command.cpp).
  void CmAbout();
};
