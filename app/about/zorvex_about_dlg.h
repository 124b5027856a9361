#pragma once
// The About box on dialog template 22000: the product name and version and
// the copyright line, and a special-build note where there is one, read from
// the program's version resource while the dialog is set up. OK, Escape and
// the system menu's Close end it as they end any dialog.

#include "platform/dialogs/dialog.h"
#include "platform/version/version_operations.h"

class zorvexAboutDlg : public TDialog {
 public:
  // operations: where the version resource comes from, the module's own
  // executable file unless a test says otherwise.
  zorvexAboutDlg(TWindow* parent, ResourceId resource, TModule* module = nullptr,
                 VersionOperations& operations = SystemVersionOperations());
  ~zorvexAboutDlg() override;

  void SetupWindow() override;

 private:
  VersionOperations& Operations;
};
