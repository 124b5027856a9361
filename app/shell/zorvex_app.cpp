/*
 * Routes menu commands to their handlers and builds the main window. Find looks a command up in a
 * static table that is linked to TApplication's own. InitMainWindow creates the client first,
 * because the frame takes it in its constructor, then fits out the frame and hands it over through
 * MainWindow.
 */
#include "app/shell/zorvex_app.h"

#include "app/shell/sdi_dec_frame.h"
#include "platform/application/gadget_window_font.h"
#include "platform/application/status_bar.h"
#include "resources/resource_ids.h"

namespace {

constexpr int StatusBarPointSize = 10;

}  // namespace

zorvexApp::zorvexApp() : TApplication("Option Tree Test") {}

zorvexApp::~zorvexApp() = default;

// Each command handler joins with one entry: OnCommand(CM_..., &zorvexApp::Cm...).
const TResponseTable& zorvexApp::ResponseTable() {
  // Built once, on the first lookup, and shared by all calls; a command without an entry here is
  // left to TApplication's table.
  static const TResponseTable table(&TApplication::ResponseTable(),
                                    {OnCommand(CM_ASOPTIONTREE, &zorvexApp::CmAsOptionTree),
                                     OnCommand(CM_ASOPTIONLIST, &zorvexApp::CmAsOptionList),
                                     OnCommand(CM_ASTREEVIEW, &zorvexApp::CmAsTreeView),
                                     OnCommand(CM_CAPTREEVIEW, &zorvexApp::CmCapTreeView),
                                     OnCommand(CM_CAPLISTBOX, &zorvexApp::CmCapListBox),
                                     OnCommand(CM_CAPOPTIONLIST, &zorvexApp::CmCapOptionList),
                                     OnCommand(CM_ASLISTBOX, &zorvexApp::CmAsListBox),
                                     OnCommand(CM_CAPOPTIONTREE, &zorvexApp::CmCapOptionTree),
                                     OnCommand(CM_ABOUT, &zorvexApp::CmAbout)});
  return table;
}

bool zorvexApp::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }

void zorvexApp::InitMainWindow() {
  // Created without a parent, since the frame does not exist yet. The Client member only refers to
  // the window and must not be deleted here.
  Client = new TWindow(nullptr, "", nullptr);
  auto* frame = new SDIDecFrame(nullptr, GetName(), Client, true, nullptr);
  // Only a start asking for a minimized window is honoured.
  if (nCmdShow != SW_SHOWMINIMIZED) nCmdShow = SW_SHOWNORMAL;
  frame->SetIcon(this, IDI_PROGRAM);
  frame->AssignMenu(IDM_MAIN);
  frame->Attr.AccelTable = IDA_MAIN;
  auto* statusBar =
      new TStatusBar(frame, TBorderStyle::Recessed, CapsLock | NumLock | ScrollLock | Overtype,
                     new TGadgetWindowFont(StatusBarPointSize, false, false), nullptr);
  frame->Insert(*statusBar, TDecoratedFrame::Bottom);
  // Assigned once the icon, menu, accelerators and status bar are in place.
  MainWindow = frame;
  EnableBWCC(true, 0);
  EnableCtl3d(true);
  EnableCtl3dAutosubclass(true);
}
