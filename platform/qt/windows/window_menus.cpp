#include "platform/qt/windows/window_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <functional>

#include "platform/menu.h"
#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/windows/menu_bar_keyboard.h"
#include "platform/qt/windows/wrapping_menu_bar.h"

namespace {

constexpr const char* MenuHandleProperty = "menuHandle";
constexpr const char* HoldingMenuProperty = "holdingMenu";
constexpr const char* CommandProperty = "command";
constexpr const char* PositionProperty = "position";  // in the menu holding the item

// Greyed items can be highlighted, so that they show their hints too; the
// highlight is drawn faintly behind their grey text. A title highlighted by
// the keyboard shows as one whose popup is open.
class MenuStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    // Alt alone and the arrows drive the bar, whatever the desktop's style says.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) &&
        widget != nullptr && widget->hasFocus()) {
      QStyleOptionMenuItem open(*item);
      open.state |= State_Sunken;
      return QProxyStyle::drawControl(element, &open, painter, widget);
    }
    const bool greyedHighlight = element == CE_MenuItem && item != nullptr &&
                                 (item->state & State_Selected) && !(item->state & State_Enabled);
    if (!greyedHighlight) return QProxyStyle::drawControl(element, option, painter, widget);
    QColor faint = item->palette.color(QPalette::Active, QPalette::Highlight);
    faint.setAlpha(FaintAlpha);
    painter->fillRect(item->rect, faint);
    QStyleOptionMenuItem plain(*item);
    plain.state &= ~State_Selected;
    QProxyStyle::drawControl(element, &plain, painter, widget);
  }

 private:
  static constexpr int FaintAlpha = 64;
};

uint32_t NumberOf(const QObject* object, const char* property) {
  return object ? object->property(property).toUInt() : 0;
}

int PositionOf(const QAction* action) {
  return static_cast<int>(NumberOf(action, PositionProperty));
}

// An item's text is its label, a tab and the keys it names ("E&xit\tAlt+F4"):
// the keys become the action's shortcut, shown in the menu's column of keys,
// and the label loses the blanks it may end with, so that a screen reader
// says neither. The shortcut acts only while the item's own menu has the
// keys, where the keys it names do the same.
void SetItemText(QAction& action, const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  QString label = tab < 0 ? text : text.left(tab);
  while (label.endsWith(QLatin1Char(' '))) label.chop(1);
  action.setText(label);
  if (tab < 0) return;
  action.setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
  action.setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

// Turns one menu bar's signals into its window's messages. It lives as long
// as the bar, so that nothing is delivered for a bar that has gone.
class MenuRelay final : public QObject {
 public:
  MenuRelay(WindowEvents& events, HWND window, QMenuBar& bar)
      : QObject(&bar), Events(events), Window(window) {
    connect(&bar, &QMenuBar::hovered, this, &MenuRelay::Highlighted);
    connect(&bar, &QMenuBar::triggered, this, &MenuRelay::Chosen);
  }

  void Watch(QMenu& popup, bool onTheBar) {
    connect(&popup, &QMenu::aboutToShow, this, [this, &popup] { Opened(popup); });
    if (onTheBar) connect(&popup, &QMenu::aboutToHide, this, &MenuRelay::Closed);
  }

 private:
  void Send(UINT msg, WPARAM wParam, LPARAM lParam) { Events.Deliver(Window, msg, wParam, lParam); }

  void Opened(QMenu& popup) {
    const int position = popup.menuAction() ? PositionOf(popup.menuAction()) : 0;
    Send(WM_INITMENUPOPUP, NumberOf(&popup, MenuHandleProperty), MAKELPARAM(position, 0));
  }

  void Highlighted(QAction* action) {
    const LPARAM holder = static_cast<LPARAM>(NumberOf(action, HoldingMenuProperty));
    WORD flags = action->isEnabled() ? 0 : MF_GRAYED;
    if (action->menu() != nullptr) {
      Send(WM_MENUSELECT, MAKEWPARAM(PositionOf(action), flags | MF_POPUP), holder);
    } else {
      if (action->isSeparator()) flags |= MF_SEPARATOR;
      Send(WM_MENUSELECT, MAKEWPARAM(static_cast<int>(NumberOf(action, CommandProperty)), flags),
           holder);
    }
    PostIdle();
  }

  void Closed() { Send(WM_MENUSELECT, MAKEWPARAM(0, MenuClosedFlags), 0); }

  void Chosen(QAction* action) {
    if (action->menu() != nullptr || action->isSeparator()) return;
    Send(WM_COMMAND, MAKEWPARAM(static_cast<int>(NumberOf(action, CommandProperty)), 0), 0);
  }

  // The menu is idle once the events waiting now have been handled.
  void PostIdle() {
    if (IdlePending) return;
    IdlePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          IdlePending = false;
          Send(WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(reinterpret_cast<uintptr_t>(Window)));
        },
        Qt::QueuedConnection);
  }

  WindowEvents& Events;
  HWND Window;
  bool IdlePending = false;
};

WindowMenus::WindowMenus(WindowEvents& events)
    : Events(events), Style(std::make_unique<MenuStyle>()) {}

WindowMenus::~WindowMenus() = default;

HMENU WindowMenus::Attach(HWND window, FrameWindowWidget& frame,
                          const std::vector<MenuItemTemplate>& bar) {
  std::erase_if(Menus, [](const auto& entry) { return entry.second.isNull(); });
  // The bar stays in the window, where its height is taken from the client area.
  auto* menuBar = new WrappingMenuBar(&frame);
  const HMENU handle = Register(*menuBar);
  // The keyboard's part first: the focus is back before a chosen command runs.
  auto* keyboard = new MenuBarKeyboard(*menuBar);
  auto* relay = new MenuRelay(Events, window, *menuBar);
  AddItems(*menuBar, bar, *relay, *keyboard);
  frame.SetMenuBar(menuBar);
  return handle;
}

HMENU WindowMenus::Register(QWidget& menu) {
  const uint32_t number = ++LastHandle;
  menu.setProperty(MenuHandleProperty, number);
  menu.setStyle(Style.get());
  Menus[number] = &menu;
  return MenuOfNumber(number);
}

// Breaks make no columns here: their items are shown as any other.
void WindowMenus::AddItems(QWidget& menu, const std::vector<MenuItemTemplate>& items,
                           MenuRelay& relay, MenuBarKeyboard& keyboard) {
  const uint32_t holder = NumberOf(&menu, MenuHandleProperty);
  for (const MenuItemTemplate& item : items) {
    QAction* action = nullptr;
    if (item.IsPopup()) {
      auto* popup = new QMenu(FromCp1252(item.Text), &menu);
      Register(*popup);
      const bool onTheBar = qobject_cast<QMenuBar*>(&menu) != nullptr;
      relay.Watch(*popup, onTheBar);
      if (onTheBar) keyboard.Watch(*popup);
      AddItems(*popup, item.Items, relay, keyboard);
      action = popup->menuAction();
    } else {
      action = new QAction(&menu);
      SetItemText(*action, FromCp1252(item.Text));
      action->setSeparator(item.IsSeparator());
      action->setProperty(CommandProperty, static_cast<uint32_t>(item.Command));
      action->setCheckable((item.Options & MF_CHECKED) != 0);
      action->setChecked((item.Options & MF_CHECKED) != 0);
    }
    action->setEnabled((item.Options & (MF_GRAYED | MF_DISABLED)) == 0);
    action->setProperty(HoldingMenuProperty, holder);
    action->setProperty(PositionProperty, static_cast<uint32_t>(menu.actions().size()));
    menu.addAction(action);
  }
}

QWidget* WindowMenus::Find(HMENU menu) const {
  const auto found = Menus.find(NumberOfMenu(menu));
  return found == Menus.end() ? nullptr : found->second.data();
}

int WindowMenus::ItemCount(HMENU menu) const {
  const QWidget* found = Find(menu);
  return found ? static_cast<int>(found->actions().size()) : -1;
}

UINT WindowMenus::ItemId(HMENU menu, int pos) const {
  const QAction* action = Item(menu, static_cast<UINT>(pos), MF_BYPOSITION);
  if (action == nullptr || action->isSeparator()) return 0;
  if (action->menu() != nullptr) return MenuPopupId;
  return NumberOf(action, CommandProperty);
}

// By position in this menu, or by command anywhere in it and its popups.
QAction* WindowMenus::Item(HMENU menu, UINT item, UINT flags) const {
  const QWidget* found = Find(menu);
  if (found == nullptr) return nullptr;
  if (flags & MF_BYPOSITION) return found->actions().value(static_cast<qsizetype>(item), nullptr);
  std::function<QAction*(const QWidget&)> search = [&](const QWidget& within) -> QAction* {
    for (QAction* action : within.actions()) {
      if (action->menu() != nullptr) {
        if (QAction* inner = search(*action->menu())) return inner;
      } else if (!action->isSeparator() && NumberOf(action, CommandProperty) == item) {
        return action;
      }
    }
    return nullptr;
  };
  return search(*found);
}

UINT WindowMenus::Enable(HMENU menu, UINT item, UINT flags) {
  QAction* action = Item(menu, item, flags);
  if (action == nullptr) return 0xFFFFFFFF;
  const UINT previous = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
  action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  return previous;
}
