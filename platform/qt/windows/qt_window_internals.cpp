#include "platform/qt/windows/qt_window_internals.h"

#include <QEvent>
#include <algorithm>

#include "platform/control_styles.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/qt/windows/widget_handles.h"
#include "platform/window.h"

// Tells the table when Qt gives the focus to a window's widget by itself.
class QtWindowSystem::Internals::FocusFilter final : public QObject {
 public:
  explicit FocusFilter(Internals& table) : Table(table) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) Table.MoveFocus(TaggedWindow(watched));
    return false;
  }

 private:
  Internals& Table;
};

QWidget* WindowRecord::Inner() const {
  if (Frame) return &Frame->Client();
  return Widget.data();
}

LPARAM HandleNumber(HWND window) {
  return static_cast<LPARAM>(reinterpret_cast<std::uintptr_t>(window));
}

QtWindowSystem::Internals::Internals()
    : Services(*this, [this](const QWidget* widget) { return WindowOf(widget); }),
      FocusWatcher(std::make_unique<FocusFilter>(*this)) {}

// Windows still open when the backend goes are closed without messages:
// their objects may be gone already.
QtWindowSystem::Internals::~Internals() {
  std::vector<QPointer<QWidget>> topLevel;
  for (const auto& [number, record] : Windows)
    if (!record->IsChild()) topLevel.push_back(record->Widget);
  Windows.clear();
  for (const QPointer<QWidget>& widget : topLevel) delete widget.data();
}

WindowRecord* QtWindowSystem::Internals::Find(HWND window) const {
  const auto found = Windows.find(reinterpret_cast<std::uintptr_t>(window));
  return found == Windows.end() ? nullptr : found->second.get();
}

// Handles count up and are never reused, so a stale handle never names a
// newer window.
HWND QtWindowSystem::Internals::NewHandle() { return reinterpret_cast<HWND>(++LastHandle); }

WindowRecord& QtWindowSystem::Internals::Add(std::unique_ptr<WindowRecord> record) {
  WindowRecord& added = *record;
  Windows[reinterpret_cast<std::uintptr_t>(record->Handle)] = std::move(record);
  if (WindowRecord* parent = Find(added.Parent)) parent->Children.push_back(added.Handle);
  return added;
}

// WM_DESTROY goes to the window before its children, as the children are
// still there while the parent's object takes its leave.
void QtWindowSystem::Internals::Destroy(HWND window) {
  WindowRecord* record = Find(window);
  if (record == nullptr || record->Destroying) return;
  record->Destroying = true;
  Deliver(window, WM_DESTROY, 0, 0);
  for (const HWND child : std::vector<HWND>(record->Children)) Destroy(child);
  if (WindowRecord* parent = Find(record->Parent)) std::erase(parent->Children, window);
  const QPointer<QWidget> widget = record->Widget;
  Windows.erase(reinterpret_cast<std::uintptr_t>(window));
  if (Focused == window) Focused = nullptr;
  // The widget may be the one whose event brought us here.
  if (widget) {
    widget->hide();
    widget->deleteLater();
  }
}

void QtWindowSystem::Internals::PaintNow(HWND window) {
  WindowRecord* record = Find(window);
  if (record == nullptr || !record->Frame || record->Painting) return;
  if (!record->Frame->Client().Screen().HasInvalid()) return;
  record->PaintBegun = false;
  Deliver(window, WM_PAINT, 0, 0);
  // A window that does not paint still gets erased and validated.
  record = Find(window);
  if (record != nullptr && record->Frame && !record->PaintBegun) {
    const QRegion region = TakeForPainting(*record);
    ClientArea& client = record->Frame->Client();
    client.update(client.Screen().ChangedIn(region));
  }
}

// Every framework window has the default class, whose brush is the window colour.
QRegion QtWindowSystem::Internals::TakeForPainting(WindowRecord& record) {
  record.PaintBegun = true;
  return record.Frame->Client().Screen().TakeInvalid(SystemColor(COLOR_WINDOW));
}

HWND QtWindowSystem::Internals::Focus() const { return Find(Focused) ? Focused : nullptr; }

void QtWindowSystem::Internals::MoveFocus(HWND window) {
  if (window == nullptr || window == Focus()) return;
  const HWND previous = Focus();
  Focused = window;
  Deliver(window, WM_SETFOCUS, static_cast<WPARAM>(HandleNumber(previous)), 0);
}

void QtWindowSystem::Internals::ControlClicked(HWND control) {
  const WindowRecord* record = Find(control);
  if (record == nullptr) return;
  const WPARAM command = static_cast<WORD>(record->Id) | (static_cast<WPARAM>(BN_CLICKED) << 16);
  Deliver(record->Parent, WM_COMMAND, command, HandleNumber(control));
}

void QtWindowSystem::Internals::WatchFocus(QWidget& widget) {
  widget.installEventFilter(FocusWatcher.get());
}

// Qt calls in here from its event handlers, which no exception may leave:
// a handler's exception ends the message loop instead, which throws it.
void QtWindowSystem::Internals::Deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Find(window);
  if (record == nullptr || record->Object == nullptr) return;
  try {
    record->Object->HandleMessage(msg, wParam, lParam);
  } catch (...) {
    Services.Loop.Fail(std::current_exception());
  }
}

HWND QtWindowSystem::Internals::WindowOf(const QWidget* widget) const {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (const HWND window = TaggedWindow(widget); Find(window) != nullptr) return window;
  return nullptr;
}
