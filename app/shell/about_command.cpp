// The About command: the About box over the main window, or over nothing
// while there is none, run modally; how it ends does not matter.

#include "app/about/zorvex_about_dlg.h"
#include "app/shell/zorvex_app.h"
#include "platform/application/frame_window.h"
#include "resources/resource_ids.h"

void zorvexApp::CmAbout() {
  zorvexAboutDlg about(MainWindow, IDD_ABOUT);
  about.Execute();
}
