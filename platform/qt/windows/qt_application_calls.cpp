// The window-system calls of frames and the application: moving windows,
// menu bars, icons, key states, the message loop and message boxes.

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>

#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/painting/rgba_image.h"
#include "platform/qt/windows/qt_window_internals.h"
#include "platform/qt/windows/qt_window_system.h"
#include "platform/resources/dib_image.h"

namespace {

// MessageBox asks this first: on these platforms no window reaches a screen, so a modal box would
// wait in exec() for a click that nobody can make.
bool NobodyCanSee() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace

void QtWindowSystem::MoveWindow(HWND window, const TRect& outer, bool repaint) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget) return;
  // A rectangle turned inside out counts as empty: left 50 and right 40 give width 0, not -10.
  record->Widget->setGeometry(outer.left, outer.top, std::max(0, outer.Width()),
                              std::max(0, outer.Height()));
  // Standard controls have no Frame. Qt lays them out and repaints them itself, so repaint plays
  // no part for them.
  if (!record->Frame) return;
  // Must come before InvalidateRect, which takes a null rectangle as the client area's current
  // one: the old size would be marked otherwise.
  record->Frame->LayOut();
  if (repaint) InvalidateRect(window, nullptr, true);
}

HMENU QtWindowSystem::SetMenu(HWND window, const std::vector<MenuItemTemplate>& bar) {
  const WindowRecord* record = D->Find(window);
  // Only a top-level framework window can carry a menu bar; controls and child windows get null.
  if (record == nullptr || !record->Frame || record->IsChild()) return nullptr;
  return D->Services.Menus.Attach(window, *record->Frame, bar);
}

int QtWindowSystem::GetMenuItemCount(HMENU menu) const { return D->Services.Menus.ItemCount(menu); }

UINT QtWindowSystem::GetMenuItemID(HMENU menu, int pos) const {
  return D->Services.Menus.ItemId(menu, pos);
}

UINT QtWindowSystem::EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  return D->Services.Menus.Enable(menu, item, flags);
}

void QtWindowSystem::SetWindowIcon(HWND window, const std::vector<RgbaImage>& images) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget || record->IsChild()) return;
  QIcon icon;
  // The images become the sizes of one icon, from which Qt picks what fits each use. With an empty
  // list the icon stays null, which takes away the window's own icon.
  for (const RgbaImage& image : images) icon.addPixmap(QPixmap::fromImage(QImageOf(image)));
  record->Widget->setWindowIcon(icon);
}

int16_t QtWindowSystem::GetKeyState(int virtualKey) const {
  return D->Services.Keyboard.State().State(virtualKey);
}

void QtWindowSystem::SetMessageFilter(std::function<bool(const MSG&)> filter) {
  D->Services.MessageFilter = std::move(filter);
}

int QtWindowSystem::RunMessageLoop() { return D->Services.Loop.Run(); }

void QtWindowSystem::PostQuitMessage(int exitCode) { D->Services.Loop.PostQuit(exitCode); }

int QtWindowSystem::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  // Answers as if OK had been pressed, so that the caller carries on.
  if (NobodyCanSee()) return IDOK;
  const WindowRecord* record = D->Find(owner);
  const QMessageBox::Icon icon = (type & MB_ICONSTOP) ? QMessageBox::Critical : QMessageBox::NoIcon;
  // OK is the only button, so the result is IDOK however the box is closed. An unknown owner
  // leaves the box without a parent.
  QMessageBox box(icon, FromCp1252(caption ? caption : ""), FromCp1252(text ? text : ""),
                  QMessageBox::Ok, record ? record->Widget.data() : nullptr);
  box.exec();
  return IDOK;
}
