/*
 * Turns Qt key events into Windows key messages and keeps the key states the program can ask for.
 * An application-wide filter catches a key as it enters a Qt window, lets KeyboardState observe
 * it, finds the target widget and, unless a menu is in use, offers the message to the program. A
 * key the program does not take may still run a system action; otherwise it goes on to Qt. The
 * same filter refreshes the lock states when the application becomes active.
 */
#include "platform/qt/input/keyboard_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include "platform/qt/windows/menu_bar_keyboard.h"

namespace {

// The cast makes this negative (-32768), so a held key can be recognised by the sign of the state.
constexpr int16_t KeyHeld = static_cast<int16_t>(0x8000);
constexpr int16_t KeyToggled = 0x0001;

struct KeyPair {
  int Qt;
  UINT Virtual;
};

// Searched from the front in both directions, so order matters where two Qt keys share a virtual
// key: VK_TAB goes back to Key_Tab and not Key_Backtab, VK_RETURN to Key_Return and not Key_Enter.
constexpr KeyPair NamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
};

// The widget a key event for the Qt window goes to: the focus widget if it
// is in that window, else the window's own widget.
QWidget* KeyTarget(const QWindow& window) {
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window()->windowHandle() == &window) return focus;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == &window) return top;
  // No widget belongs to this Qt window; the caller then leaves the key to Qt.
  return nullptr;
}

MSG KeyMessage(HWND window, const QKeyEvent& event, UINT key) {
  const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
  const bool down = event.type() == QEvent::KeyPress;
  const UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  // Repeat count 1, the Alt context bit, and for up messages the previous
  // state and the transition bits.
  uint32_t flags = 1;
  // A plain press gives 1; a release with Alt held gives 1 + 0x20000000 + 0xC0000000 = 0xE0000001.
  if (alt) flags |= 1u << 29;
  if (!down) flags |= 3u << 30;
  return {window, message, key, static_cast<LPARAM>(flags)};
}

}  // namespace

UINT VirtualKeyOf(int qtKey) {
  // Qt numbers letters and digits by their ASCII capitals and digits, as the virtual keys do, so
  // the value passes unchanged.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<UINT>(qtKey);
  // Both sides number the function keys in sequence: F5 is 4 past Key_F1 and becomes VK_F1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
  for (const KeyPair& pair : NamedKeys)
    if (pair.Qt == qtKey) return pair.Virtual;
  // Zero means no counterpart; Translate and PressKeyOn both drop such a key.
  return 0;
}

int QtKeyOf(UINT virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return static_cast<int>(virtualKey);
  if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
    return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
  for (const KeyPair& pair : NamedKeys)
    if (pair.Virtual == virtualKey) return pair.Qt;
  return 0;
}

void PressKeyOn(QWindow& window, UINT virtualKey) {
  const int key = QtKeyOf(virtualKey);
  if (key == 0) return;
  // Sent to the QWindow and not to a widget, so that the pair enters through the event filter like
  // a typed key. sendEvent returns after delivery, which lets the events live on the stack.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
}

KeyboardState::KeyboardState(LockReader readLocks) : ReadLocks(std::move(readLocks)) {
  TakeLocksFromKeyboard();
}

void KeyboardState::Observe(const QKeyEvent& event) {
  // The modifiers are replaced as a whole with each key event, so a release that went to another
  // application is made good by the next key.
  Held = event.modifiers();
  const bool lockKey = event.key() == Qt::Key_CapsLock || event.key() == Qt::Key_NumLock;
  // A state read from the keyboard already includes this key press; toggling as well would turn it
  // back. The toggles below serve the lock keys when nothing can be read.
  if (lockKey && TakeLocksFromKeyboard()) return;
  // Toggles switch on the first press; a held key's repeats would flip them back and forth.
  if (event.type() != QEvent::KeyPress || event.isAutoRepeat()) return;
  switch (event.key()) {
    case Qt::Key_CapsLock: Locks.CapsLock = !Locks.CapsLock; break;
    case Qt::Key_NumLock: Locks.NumLock = !Locks.NumLock; break;
    case Qt::Key_ScrollLock: ScrollOn = !ScrollOn; break;
    case Qt::Key_Insert: InsertOn = !InsertOn; break;
    default: break;
  }
}

bool KeyboardState::RefreshLocks() {
  // Kept for the comparison, so that the caller hears of real changes and not of each reading.
  const LockStates before = Locks;
  TakeLocksFromKeyboard();
  return Locks != before;
}

bool KeyboardState::TakeLocksFromKeyboard() {
  const std::optional<LockStates> read = ReadLocks ? ReadLocks() : std::nullopt;
  // Without a reader or an answer the last known states stay.
  if (read) Locks = *read;
  return read.has_value();
}

// Modifiers report just the held bit and toggle keys just the toggle bit; any other key reads as
// 0, even while it is down.
int16_t KeyboardState::State(int virtualKey) const {
  const auto held = [this](Qt::KeyboardModifier modifier) {
    return (Held & modifier) ? KeyHeld : int16_t{0};
  };
  const auto toggled = [](bool on) { return on ? KeyToggled : int16_t{0}; };
  switch (virtualKey) {
    case VK_SHIFT: return held(Qt::ShiftModifier);
    case VK_CONTROL: return held(Qt::ControlModifier);
    case VK_MENU: return held(Qt::AltModifier);
    case VK_CAPITAL: return toggled(Locks.CapsLock);
    case VK_NUMLOCK: return toggled(Locks.NumLock);
    case VK_SCROLL: return toggled(ScrollOn);
    case VK_INSERT: return toggled(InsertOn);
    default: return 0;
  }
}

KeyboardInput::KeyboardInput(std::function<HWND(const QWidget*)> windowOf,
                             std::function<bool(const MSG&)> offer, LockReader readLocks)
    : WindowOf(std::move(windowOf)),
      Offer(std::move(offer)),
      Keys(std::move(readLocks)),
      LockWatcher([this] { LocksMayHaveChanged(); }) {
  // Installed on the application object, the filter sees the events of all its objects; the
  // QCoreApplication must therefore exist before this is constructed.
  QCoreApplication::instance()->installEventFilter(this);
}

KeyboardInput::~KeyboardInput() = default;

void KeyboardInput::LocksMayHaveChanged() {
  if (!Keys.RefreshLocks()) return;
  // An empty message gives the program's filter an occasion to look at the lock states again. It
  // carries no key, so the answer is ignored.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (const HWND window = WindowOf(top)) Offer({window, WM_NULL, 0, 0});
}

bool KeyboardInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ApplicationStateChange &&
      static_cast<const QApplicationStateChangeEvent&>(*event).applicationState() ==
          Qt::ApplicationActive) {
    // The locks may have been switched while another application had the keyboard. Returning false
    // lets Qt handle the activation as usual.
    LocksMayHaveChanged();
    return false;
  }
  return TranslateKeyEvent(watched, *event);
}

// Key events are taken where they enter a Qt window, before Qt hands them
// from widget to widget, so that each is offered once.
bool KeyboardInput::TranslateKeyEvent(QObject* watched, const QEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) return false;
  const auto* window = qobject_cast<QWindow*>(watched);
  // The same key reaches this filter again for the widgets it is passed to; those are no QWindow
  // and drop out here.
  if (window == nullptr) return false;
  QWidget* target = KeyTarget(*window);
  if (target == nullptr) return false;
  const auto& keyEvent = static_cast<const QKeyEvent&>(event);
  // The toggle keys switch wherever the key goes, menus included.
  Keys.Observe(keyEvent);
  // Giving up the menu bar's idle focus can change the focus widget, so the target is looked up
  // again.
  if (MenuBarKeyboard::ReleaseIdleFocus(*target)) target = KeyTarget(*window);
  // Menus handle their own keys while they are in use.
  if (target == nullptr || MenuBarKeyboard::InUse(*target)) return false;
  return Translate(*target, keyEvent);
}

bool KeyboardInput::Translate(QWidget& target, const QKeyEvent& event) {
  // A widget outside the program's windows, or a key without a virtual code, is left to Qt.
  const HWND handle = WindowOf(&target);
  const UINT key = VirtualKeyOf(event.key());
  if (handle == nullptr || key == 0) return false;
  // The program comes first: a key it takes, Alt+F4 included, never reaches the system action.
  if (Offer(KeyMessage(handle, event, key))) return true;
  return RunSystemKey(*target.window(), event, key);
}

// What the system does with the keys that nobody took: Alt+F4 closes the
// window, F10 enters its menu bar.
bool KeyboardInput::RunSystemKey(QWidget& window, const QKeyEvent& event, UINT key) {
  if (event.type() != QEvent::KeyPress) return false;
  // The keypad bit is masked out because the modifiers are compared exactly: Ctrl+Alt+F4 does not
  // close the window, nor does Shift+F10 enter the menu.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (key == VK_F4 && modifiers == Qt::AltModifier) {
    window.close();
    // The key counts as taken even if the window declines to close.
    return true;
  }
  if (key == VK_F10 && modifiers == Qt::NoModifier) return MenuBarKeyboard::EnterMenu(window);
  return false;
}
