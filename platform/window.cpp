/*
 * Ties a tree of window objects to the backend's windows. An object may exist without a window:
 * Create makes one and then those of its auto-created children, and Destroy takes them down but
 * leaves the objects. Messages enter at HandleMessage and go to a response-table entry or to
 * default processing. Parent and Children mirror each other, so both change together.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/window_exception.h"
#include "platform/window_system.h"

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Title(title ? title : ""), Module(module) {
  // The parent deletes its remaining children in its destructor, so a window given a parent must
  // be allocated with new.
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  if (HWindow) Destroy();
  // Deleting a child removes it from Children, so take them from the back.
  while (!Children.empty()) delete Children.back();
  // Taking itself off the list keeps the parent from deleting this object again, and is what lets
  // the parent's own loop above end.
  if (Parent) Parent->RemoveChild(this);
}

bool TWindow::Create() {
  if (HWindow) return true;
  CREATESTRUCT cs;
  cs.ExStyle = Attr.ExStyle;
  cs.ClassName = GetClassName();
  cs.Title = Title;
  cs.Style = Attr.Style;
  cs.X = Attr.X;
  cs.Y = Attr.Y;
  cs.W = Attr.W;
  cs.H = Attr.H;
  cs.Parent = Parent ? Parent->HWindow : nullptr;
  cs.Id = Attr.Id;
  // The handle is stored before SetupWindow runs, because children created there pass it on as
  // their parent.
  HWindow = TheWindowSystem().CreateWindowEx(cs, this);
  // Failure is reported by this exception, never by a false result.
  if (!HWindow) throw TXWindow(Title.empty() ? cs.ClassName : Title);
  SetupWindow();
  return true;
}

void TWindow::Destroy(int) {
  if (!HWindow) return;
  // Cleanup runs while the handle and the children's windows still exist.
  CleanupWindow();
  for (TWindow* child : Children) child->Destroy();
  HWND window = HWindow;
  // Cleared before the backend call, so a Destroy reached again from inside it returns at once.
  HWindow = nullptr;
  TheWindowSystem().DestroyWindow(window);
}

void TWindow::SetupWindow() {
  // Walks a copy, because creating a child may add to Children and invalidate iterators into it.
  for (TWindow* child : std::vector<TWindow*>(Children)) {
    if (child->IsAutoCreate() && !child->HWindow) child->Create();
  }
}

void TWindow::CleanupWindow() {}

void TWindow::Paint(TDC&, bool, TRect&) {}

LRESULT TWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only a command carries an id, in the low word: wParam 0x00010065 gives 101. Other messages are
  // looked up with id 0.
  TEventInfo info(msg, msg == WM_COMMAND ? LOWORD(wParam) : 0);
  if (Find(info)) return Dispatch(info, wParam, lParam);
  return DefaultProcessing(msg, wParam, lParam);
}

LRESULT TWindow::DefaultProcessing(UINT, WPARAM, LPARAM) { return 0; }

LRESULT TWindow::EvPaint(WPARAM, LPARAM) {
  TPaintDC dc(HWindow);
  Paint(dc, dc.Ps.fErase, dc.Ps.rcPaint);
  return 0;
}

const TResponseTable& TWindow::ResponseTable() {
  static const TResponseTable table(nullptr, {OnMessage(WM_PAINT, &TWindow::EvPaint)});
  return table;
}

bool TWindow::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }

void TWindow::NotifyAccessible(AccessibleEvent event, int item) {
  if (HWindow) TheWindowSystem().NotifyAccessibleEvent(HWindow, event, item);
}

void TWindow::Invalidate(bool erase) { TheWindowSystem().InvalidateRect(HWindow, nullptr, erase); }

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  TheWindowSystem().InvalidateRect(HWindow, &rect, erase);
}

void TWindow::UpdateWindow() { TheWindowSystem().UpdateWindow(HWindow); }

TRect TWindow::GetClientRect() const { return TheWindowSystem().GetClientRect(HWindow); }

TRect TWindow::GetWindowRect() const { return TheWindowSystem().GetWindowRect(HWindow); }

void TWindow::ScrollWindow(int dx, int dy) { TheWindowSystem().ScrollWindow(HWindow, dx, dy); }

void TWindow::SetScrollRange(int bar, int minPos, int maxPos, bool redraw) {
  TheWindowSystem().SetScrollRange(HWindow, bar, minPos, maxPos, redraw);
}

void TWindow::SetScrollPos(int bar, int pos, bool redraw) {
  TheWindowSystem().SetScrollPos(HWindow, bar, pos, redraw);
}

HWND TWindow::SetFocus() { return TheWindowSystem().SetFocus(HWindow); }

void TWindow::ShowWindow(int show) { TheWindowSystem().ShowWindow(HWindow, show); }

void TWindow::SetWindowText(const char* text) {
  // The title is kept even without a window, and Create uses it later.
  Title = text ? text : "";
  if (HWindow) TheWindowSystem().SetWindowText(HWindow, text);
}

int TWindow::GetWindowText(char* buffer, int size) const {
  return TheWindowSystem().GetWindowText(HWindow, buffer, size);
}

HWND TWindow::GetDlgItem(int id) const { return TheWindowSystem().GetDlgItem(HWindow, id); }

void TWindow::SetParent(TWindow* newParent) {
  // Only the object tree changes here. No backend call is made, so an existing window handle is
  // not moved.
  if (Parent) Parent->RemoveChild(this);
  Parent = newParent;
  if (Parent) Parent->AddChild(this);
}

TWindow* TWindow::ChildWithId(int id) const {
  // Searches direct children in the order they were added, with or without a window; the first
  // match wins.
  const auto found = std::find_if(Children.begin(), Children.end(),
                                  [id](const TWindow* child) { return child->Attr.Id == id; });
  return found == Children.end() ? nullptr : *found;
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}
