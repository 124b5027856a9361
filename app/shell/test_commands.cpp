// The eight commands of the test dialogs: each runs its dialog modally over
// the main window, with the variant's data set, and forgets how it ended.

#include <cstdint>

#include "app/dialogs/dlg_test1.h"
#include "app/dialogs/dlg_test2.h"
#include "app/dialogs/dlg_test3.h"
#include "app/dialogs/dlg_test4.h"
#include "app/shell/zorvex_app.h"
#include "platform/application/frame_window.h"

namespace {

constexpr int16_t Normal = 0;
constexpr int16_t Capacity = 1;

template <class Dialog>
void RunTestDialog(TWindow* parent, int16_t capacity) {
  Dialog dialog(parent, "dlgtest", capacity);
  dialog.Execute();
}

}  // namespace

void zorvexApp::CmAsOptionTree() { RunTestDialog<TDlgTest1>(MainWindow, Normal); }
void zorvexApp::CmAsOptionList() { RunTestDialog<TDlgTest2>(MainWindow, Normal); }
void zorvexApp::CmAsTreeView() { RunTestDialog<TDlgTest3>(MainWindow, Normal); }
void zorvexApp::CmAsListBox() { RunTestDialog<TDlgTest4>(MainWindow, Normal); }
void zorvexApp::CmCapOptionTree() { RunTestDialog<TDlgTest1>(MainWindow, Capacity); }
void zorvexApp::CmCapOptionList() { RunTestDialog<TDlgTest2>(MainWindow, Capacity); }
void zorvexApp::CmCapTreeView() { RunTestDialog<TDlgTest3>(MainWindow, Capacity); }
void zorvexApp::CmCapListBox() { RunTestDialog<TDlgTest4>(MainWindow, Capacity); }
