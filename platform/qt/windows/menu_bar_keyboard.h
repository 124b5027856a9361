#pragma once
// A window's menu bar driven by the keyboard, the classic way: F10, or Alt
// pressed and released alone, highlights the first title; the arrows move
// along titles and items; Escape closes an open popup and leaves its title
// highlighted, and leaves the menu from there; F10 again or a chosen command
// leaves the menu. However the menu was used, by keys or mouse, the keyboard focus then
// goes back where it was before the bar took it, so that the window's keys
// (accelerators, Alt+F4, the toggle keys) reach the window again.

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

class MenuBarKeyboard final : public QObject {
 public:
  // Lives as long as the bar.
  explicit MenuBarKeyboard(QMenuBar& bar);

  // A popup of the bar's titles.
  void Watch(QMenu& popup);
  // Highlights the first title of the window's menu bar; false if the
  // window has none.
  static bool EnterMenu(QWidget& window);
  // True while the menu bar of the widget is in use: a title highlighted or
  // a popup open. A bar that kept the focus after its use has ended is not.
  static bool InUse(const QWidget& widget);
  // Hands the focus back if the widget is a menu bar that still holds it
  // after its use has ended; true when it did, so the keys' target moved.
  static bool ReleaseIdleFocus(QWidget& widget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusMoved(QWidget* from, QWidget* to);
  // Closes any popup and hands the focus back.
  void Leave();
  void ReturnFocus();

  QMenuBar& Bar;
  // Where the focus was before the bar took it; null for nowhere.
  QPointer<QWidget> Previous;
};
