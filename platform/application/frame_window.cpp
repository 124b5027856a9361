/*
 * Carries a top-level window from creation to close. SetupWindow loads menu, icon and
 * accelerators, sets up the base window, lays out the children and reports last what was missing.
 * A key that matches an accelerator comes back as a WM_COMMAND, and commands that no control sent
 * are looked up from the focus outwards. An opening popup uses the same lookup to enable its
 * items, so what is greyed and what would be dropped agree. Closing asks CanClose first, and the
 * end of the main window posts the quit message.
 */
#include "platform/application/frame_window.h"

#include <iostream>
#include <optional>
#include <string>

#include "platform/application/accelerator_translation.h"
#include "platform/application/application.h"
#include "platform/application/framework_ids.h"
#include "platform/menu.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/menu_template.h"
#include "platform/window_system.h"

namespace {

// A frame's initial place on the screen and outer size.
constexpr TRect DefaultFrame{64, 48, 64 + 640, 48 + 420};

// "a", "a and b", "a, b and c".
std::string Enumeration(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), ClientWnd(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW;
  Attr.X = DefaultFrame.left;
  Attr.Y = DefaultFrame.top;
  Attr.W = DefaultFrame.Width();
  Attr.H = DefaultFrame.Height();
  if (ClientWnd) ClientWnd->SetParent(this);
}

void TFrameWindow::AssignMenu(int menuId) {
  MenuId = menuId;
  // Before the window exists only the id is kept, and LoadResources uses it at creation.
  if (HWindow) TellMissing({AttachMenu()});
}

void TFrameWindow::SetIcon(TModule* module, int iconId) {
  IconModule = module;
  IconId = iconId;
  if (HWindow) TellMissing({AttachIcon()});
}

bool TFrameWindow::CanClose() { return true; }

void TFrameWindow::CloseWindow() {
  if (CanClose()) Destroy();
}

bool TFrameWindow::PreProcessMsg(const MSG& msg) {
  // With no accelerators the key states are not even read.
  return !Accelerators.empty() && TranslateAccelerator(HWindow, Accelerators, msg);
}

// The windows from the focus up to (not including) the frame; empty when
// the focus is not inside the frame.
std::vector<TWindow*> TFrameWindow::FocusChain() const {
  WindowSystem& system = TheWindowSystem();
  std::vector<TWindow*> chain;
  for (HWND window = system.GetFocus(); window != nullptr; window = system.GetParent(window)) {
    if (window == HWindow) return chain;
    // A window without an object has no table to search, so it is left out, but the walk goes on
    // through its parent.
    if (TWindow* object = system.GetWindowObject(window)) chain.push_back(object);
  }
  return {};
}

bool TFrameWindow::FindCommandTarget(TEventInfo& info) {
  // The chain starts at the focus, so the innermost window that knows the command wins over the
  // frame and the application.
  for (TWindow* window : FocusChain())
    if (window->Find(info)) return true;
  if (Find(info)) return true;
  TApplication* application = GetApplicationObject();
  return application != nullptr && application->Find(info);
}

// Commands that no control sent (lParam 0) come from the menu or an
// accelerator and take the command route; a control's notifications go to
// this window's own table like any other message.
LRESULT TFrameWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_COMMAND || lParam != 0) return TWindow::HandleMessage(msg, wParam, lParam);
  TEventInfo info(WM_COMMAND, LOWORD(wParam));
  // Dispatch relies on what the successful search wrote into info, so it must not run when the
  // search fails.
  return FindCommandTarget(info) ? Dispatch(info, wParam, lParam) : 0;
}

void TFrameWindow::SetupWindow() {
  // The result is held until the children are set up and laid out, so that the message box does
  // not interrupt the work halfway.
  const std::vector<std::string> missing = LoadResources();
  TWindow::SetupWindow();
  LayOutChildren();
  TellMissing(missing);
}

std::vector<std::string> TFrameWindow::LoadResources() {
  // The braces fix the order: menu, then icon, then accelerators. A part that loaded adds an empty
  // string, which TellMissing removes.
  return {AttachMenu(), AttachIcon(), LoadAccelerators()};
}

std::string TFrameWindow::AttachMenu() {
  if (MenuId == 0) return "";
  const auto menu = LoadMenuTemplate(ResourcesOf(Module), static_cast<uint16_t>(MenuId));
  if (!menu) return "the menu (MENU " + std::to_string(MenuId) + ")";
  TheWindowSystem().SetMenu(HWindow, *menu);
  // A menu bar takes its height from the client area, so the children must be fitted again.
  LayOutChildren();
  return "";
}

std::string TFrameWindow::AttachIcon() {
  if (IconId == 0) return "";
  // The icon may come from another module than the menu; without one of its own it is looked up in
  // the frame's.
  const auto images =
      LoadIconGroup(ResourcesOf(IconModule ? IconModule : Module), static_cast<uint16_t>(IconId));
  if (!images) return "the icon (GROUP_ICON " + std::to_string(IconId) + ")";
  TheWindowSystem().SetWindowIcon(HWindow, *images);
  return "";
}

std::string TFrameWindow::LoadAccelerators() {
  // Cleared before anything can return, so that a failed load or a zero id leaves no entries of an
  // earlier table in force.
  Accelerators.clear();
  if (Attr.AccelTable == 0) return "";
  const auto table =
      LoadAcceleratorTable(ResourcesOf(Module), static_cast<uint16_t>(Attr.AccelTable));
  if (!table)
    return "the keyboard shortcuts (ACCELERATORS " + std::to_string(Attr.AccelTable) + ")";
  Accelerators = *table;
  return "";
}

// One message for everything the frame goes without, on stderr and in a box.
void TFrameWindow::TellMissing(std::vector<std::string> resources) const {
  // If only the icon failed, the three results shrink to one and the text ends in "without it.";
  // with two left it ends in "without them."
  std::erase(resources, "");
  if (resources.empty()) return;
  const std::string text =
      "Part of the program's resources is missing or damaged: " + Enumeration(resources) +
      ". The program goes on without " + (resources.size() == 1 ? "it." : "them.");
  const TApplication* application = GetApplicationObject();
  const std::string caption = application ? application->GetName() : "";
  std::cerr << caption << ": " << text << '\n';
  TheWindowSystem().MessageBox(HWindow, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

void TFrameWindow::LayOutChildren() {
  // Layout is asked for at several stages, some before the client has a window, and then there is
  // nothing to move yet.
  if (HWindow && ClientWnd && ClientWnd->HWindow) PlaceChild(*ClientWnd, GetClientRect());
}

void TFrameWindow::PlaceChild(TWindow& child, const TRect& rect) {
  child.Attr.X = rect.left;
  child.Attr.Y = rect.top;
  child.Attr.W = rect.Width();
  child.Attr.H = rect.Height();
  if (child.HWindow) TheWindowSystem().MoveWindow(child.HWindow, rect, true);
}

void TFrameWindow::CmExit() { CloseWindow(); }

LRESULT TFrameWindow::EvClose(WPARAM, LPARAM) {
  // A refusal by CanClose also counts as handled: the window just stays open.
  CloseWindow();
  return 0;
}

// The main window's end is the program's end.
LRESULT TFrameWindow::EvDestroy(WPARAM, LPARAM) {
  const TApplication* application = GetApplicationObject();
  // Only the main window ends the loop; other frames can be destroyed while the program runs on.
  if (application != nullptr && application->MainWindow == this)
    TheWindowSystem().PostQuitMessage(0);
  return 0;
}

LRESULT TFrameWindow::EvSize(WPARAM, LPARAM) {
  LayOutChildren();
  return 0;
}

LRESULT TFrameWindow::EvInitMenuPopup(WPARAM wParam, LPARAM) {
  WindowSystem& system = TheWindowSystem();
  const HMENU popup = MenuOfNumber(wParam);
  const int count = system.GetMenuItemCount(popup);
  for (int pos = 0; pos < count; ++pos) {
    const UINT id = system.GetMenuItemID(popup, pos);
    // A separator has no command and a popup title opens a menu of its own; looking them up would
    // grey them.
    if (id == 0 || id == MenuPopupId) continue;
    // Made anew for each item, because a successful search writes its target into it.
    TEventInfo info(WM_COMMAND, id);
    const UINT state = FindCommandTarget(info) ? MF_ENABLED : MF_GRAYED;
    // Set by position, so that of two items sharing an id each gets its own state.
    system.EnableMenuItem(popup, static_cast<UINT>(pos), MF_BYPOSITION | state);
  }
  return 0;
}

const TResponseTable& TFrameWindow::ResponseTable() {
  // A function's static is built on the first call, so the link to TWindow's table does not depend
  // on the order in which files are initialised.
  static const TResponseTable table(
      &TWindow::ResponseTable(),
      {OnCommand(CM_EXIT, &TFrameWindow::CmExit), OnMessage(WM_CLOSE, &TFrameWindow::EvClose),
       OnMessage(WM_DESTROY, &TFrameWindow::EvDestroy), OnMessage(WM_SIZE, &TFrameWindow::EvSize),
       OnMessage(WM_INITMENUPOPUP, &TFrameWindow::EvInitMenuPopup)});
  return table;
}

// The override makes the search start at this class's table; without it CM_EXIT and the handlers
// above would not be found.
bool TFrameWindow::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }
