/*
 * Carries out the program's window calls on Qt widgets: the table D turns a handle into its
 * record, and the record leads to the widget. A framework window has a Frame and an object that
 * receives its messages; a standard control has a widget alone, which Qt paints, and its click
 * goes to the parent as WM_COMMAND. Framework windows paint into pixels kept by the client area:
 * InvalidateRect marks a part of them, PaintNow sends WM_PAINT for it, and EndPaint has Qt show
 * what changed between BeginPaint and itself.
 */
#include "platform/qt/windows/qt_window_system.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/qt/accessibility/window_accessibility.h"
#include "platform/qt/controls/control_classes.h"
#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/screen_metrics.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/qt/windows/qt_window_internals.h"
#include "platform/qt/windows/screen_fit.h"
#include "platform/qt/windows/widget_handles.h"
#include "platform/qt/windows/window_style_frame.h"
#include "platform/window.h"

namespace {

// QRect::right() and bottom() name the last pixel inside, while TRect's edges lie just outside:
// left 10 and width 5 give right() 14 and so an edge of 15. An empty QRect at the origin has
// right() -1 and comes out as all zeros.
TRect TRectOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// Position, size, title and state as the creation asks for them; a
// top-level window within the screen's available area.
void PlaceWidget(QWidget& widget, const CREATESTRUCT& cs) {
  // Qt gets no negative size; such a width or height becomes 0.
  const QRect geometry(cs.X, cs.Y, std::max(0, cs.W), std::max(0, cs.H));
  if (widget.isWindow()) {
    widget.setWindowTitle(FromCp1252(cs.Title));
    PlaceTopLevel(widget, cs.Style,
                  FittedToArea(geometry, AvailableAreaAt(geometry.topLeft()), Resizable(cs.Style)));
  } else {
    // Already in the parent's client coordinates, as the widget was created inside the parent's
    // inner widget; only top-level windows are fitted to the screen.
    widget.setGeometry(geometry);
    // Later siblings lie below earlier ones, as in dialog templates.
    widget.lower();
  }
  widget.setEnabled((cs.Style & WS_DISABLED) == 0);
}

void ShowTopLevel(QWidget& widget, int show) {
  // The default covers the remaining values, such as SW_SHOW: show() keeps a minimized or
  // maximized state, whereas showNormal() ends it.
  switch (show) {
    case SW_HIDE: widget.hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: widget.showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget.showMaximized(); break;
    case SW_SHOWNORMAL: widget.showNormal(); break;
    default: widget.show(); break;
  }
}

}  // namespace

QtWindowSystem::QtWindowSystem() {
  // The cast fails both when there is no application object and when there is one without widget
  // support, as a plain QGuiApplication.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    throw std::logic_error("the Qt window system needs a QApplication");
  D = std::make_unique<Internals>();
  InstallWindowAccessibility();
}

// Defined here, where Internals is complete: the unique_ptr in the header could not delete it from
// a forward declaration.
QtWindowSystem::~QtWindowSystem() = default;

// A child window (WS_CHILD) lives in its parent's client area at client
// coordinates; any other window is top-level at screen coordinates, owned
// by the parent if there is one. A window without an object must be of a
// standard or registered control class.
HWND QtWindowSystem::CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) {
  WindowRecord* parent = D->Find(cs.Parent);
  const bool child = (cs.Style & WS_CHILD) != 0;
  // Null as a parent is fine for a top-level window, but a handle that names no window is refused,
  // and so is a child without a parent.
  if (parent == nullptr && (cs.Parent != nullptr || child)) return nullptr;
  if (object == nullptr && !IsControlClass(cs.ClassName)) return nullptr;

  auto record = std::make_unique<WindowRecord>();
  // Taken before the widget is made, because the frame and a control's click handler both keep the
  // handle.
  record->Handle = D->NewHandle();
  record->Object = object;
  record->Style = cs.Style;
  record->Id = cs.Id;
  record->Parent = cs.Parent;
  record->Text = cs.Title;
  const HWND handle = record->Handle;

  // A child goes into the parent's client area; an owned window hangs on the top-level window
  // around the parent, even if the parent is itself a child.
  QWidget* parentWidget = parent ? (child ? parent->Inner() : parent->Widget->window()) : nullptr;
  const Qt::WindowFlags flags = child ? Qt::Widget : TopLevelFlags(cs.Style, parent != nullptr);
  QWidget* widget = nullptr;
  if (object == nullptr) {
    // The click handler keeps the handle and not the record. ControlClicked looks it up at each
    // click, so a click after the control's destruction finds nothing and is dropped.
    Internals* table = D.get();
    widget = CreateControl(cs.ClassName, cs.Id, cs.Style, FromCp1252(cs.Title), parentWidget,
                           [table, handle] { table->ControlClicked(handle); });
    if (widget == nullptr) return nullptr;
    // CreateControl takes no window flags, so a top-level control gets them afterwards. Qt hides a
    // widget whose flags change; setVisible at the end settles whether it shows.
    if (!child) widget->setWindowFlags(flags);
  } else {
    record->Frame = new FrameWindowWidget(*D, handle, object, cs.Style, parentWidget, flags);
    widget = record->Frame;
  }
  record->Widget = widget;
  PlaceWidget(*widget, cs);
  // The record is not in the table yet, so Deliver drops any message the frame sends for this
  // layout.
  if (record->Frame) record->Frame->LayOut();
  QWidget* inner = record->Inner();
  // A frame and its client area are two widgets with one handle; for a control both calls tag the
  // same widget. WindowOf climbs from any widget to the nearest such tag, so both must carry it.
  TagWidget(*widget, handle);
  TagWidget(*inner, handle);
  // Qt gives the focus to the client area's proxy where it has one.
  D->WatchFocus(inner->focusProxy() != nullptr ? *inner->focusProxy() : *inner);
  // Also enters the handle among the parent's children. The record is moved away here, so the code
  // below uses only the local handle and widget.
  D->Add(std::move(record));
  // Last, because showing a widget brings resize and focus events, whose messages reach the object
  // only once the record is in the table.
  widget->setVisible((cs.Style & WS_VISIBLE) != 0);
  return handle;
}

void QtWindowSystem::DestroyWindow(HWND window) { D->Destroy(window); }

bool QtWindowSystem::IsWindow(HWND window) const { return D->Find(window) != nullptr; }

// Null for a standard control as well as for an unknown handle.
TWindow* QtWindowSystem::GetWindowObject(HWND window) const {
  const WindowRecord* record = D->Find(window);
  return record ? record->Object : nullptr;
}

void QtWindowSystem::ShowWindow(HWND window, int show) {
  const WindowRecord* record = D->Find(window);
  // Widget is a QPointer: it turns null if Qt deletes the widget while the record still stands.
  if (record == nullptr || !record->Widget) return;
  if (record->IsChild())
    record->Widget->setVisible(show != SW_HIDE);
  else
    ShowTopLevel(*record->Widget, show);
}

// For a top-level window this is its owner, if it has one.
HWND QtWindowSystem::GetParent(HWND window) const {
  const WindowRecord* record = D->Find(window);
  return record ? record->Parent : nullptr;
}

HWND QtWindowSystem::GetDlgItem(HWND parent, int id) const {
  const WindowRecord* record = D->Find(parent);
  if (record == nullptr) return nullptr;
  // Searches direct children only, in creation order, so the first created wins among equal ids.
  // The inner Find needs no null check: Destroy takes a handle out of its parent's list before it
  // erases the record.
  for (const HWND child : record->Children)
    if (D->Find(child)->Id == id) return child;
  return nullptr;
}

void QtWindowSystem::SetWindowText(HWND window, const char* text) {
  WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget) return;
  // The record keeps the text in the program's own code page, and GetWindowText reads it from
  // there, not from the widget.
  record->Text = text ? text : "";
  const QString shown = FromCp1252(record->Text);
  if (!record->IsChild()) record->Widget->setWindowTitle(shown);
  if (!record->Frame) SetControlText(*record->Widget, shown);
}

int QtWindowSystem::GetWindowText(HWND window, char* buffer, int size) const {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || buffer == nullptr || size <= 0) return 0;
  // One byte of size is for the terminator: "Hello" with size 4 gives "Hel" and returns 3, and
  // size 1 writes just the terminator and returns 0.
  const int length = static_cast<int>(std::min(record->Text.size(), static_cast<size_t>(size - 1)));
  std::memcpy(buffer, record->Text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

TRect QtWindowSystem::GetClientRect(HWND window) const {
  const WindowRecord* record = D->Find(window);
  // For a framework window this is the client area, without border and scroll bars; for a control
  // it is the whole widget.
  const QWidget* inner = record ? record->Inner() : nullptr;
  return inner ? TRect{0, 0, inner->width(), inner->height()} : TRect{};
}

TRect QtWindowSystem::GetWindowRect(HWND window) const {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget) return {};
  // Leaves out the title bar and border that the window manager draws. MoveWindow's setGeometry
  // leaves them out too, so for a top-level window the two agree.
  return TRectOf(QRect(record->Widget->mapToGlobal(QPoint(0, 0)), record->Widget->size()));
}

TPoint QtWindowSystem::ScreenToClient(HWND window, TPoint screen) const {
  const WindowRecord* record = D->Find(window);
  const QWidget* inner = record ? record->Inner() : nullptr;
  // Without a window the point comes back unchanged.
  if (inner == nullptr) return screen;
  const QPoint client = inner->mapFromGlobal(QPoint(screen.x, screen.y));
  return {client.x(), client.y()};
}

// Qt hands the focus to a widget only in the active window; the window that
// the program focused is remembered either way. Activating a window asks the
// window manager, at the cost of a round trip to the X server, so an active
// window is not activated again.
HWND QtWindowSystem::SetFocus(HWND window) {
  // Read before anything moves, since setFocus below may already change it through the focus
  // filter.
  const HWND previous = D->Focus();
  const WindowRecord* record = D->Find(window);
  if (record == nullptr) {
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    return previous;
  }
  QWidget* inner = record->Inner();
  if (!inner->isActiveWindow()) inner->window()->activateWindow();
  inner->setFocus(Qt::OtherFocusReason);
  // In an active window Qt's FocusIn has usually brought the filter to MoveFocus already, and this
  // call then finds nothing to do, so WM_SETFOCUS arrives once. In an inactive window no such
  // event comes yet, and this call does the work.
  D->MoveFocus(window);
  return previous;
}

HWND QtWindowSystem::GetFocus() const { return D->Focus(); }

LRESULT QtWindowSystem::SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || record->Object == nullptr) return 0;
  // Called directly, unlike Deliver: the caller gets the result, and an exception passes to the
  // caller instead of ending the message loop.
  return record->Object->HandleMessage(msg, wParam, lParam);
}

void QtWindowSystem::InvalidateRect(HWND window, const TRect* rect, bool erase) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Frame) {
    // A control is repainted by Qt as a whole; rect and erase do not matter to it.
    if (record && record->Widget) record->Widget->update();
    return;
  }
  ClientArea& client = record->Frame->Client();
  const QRect area = rect ? QRectOf(*rect) : client.rect();
  // Only marks the area; the program's WM_PAINT comes later, or at once if UpdateWindow follows.
  client.Screen().Invalidate(area, erase);
  client.PaintLater();
}

void QtWindowSystem::UpdateWindow(HWND window) { D->PaintNow(window); }

void QtWindowSystem::ScrollWindow(HWND window, int dx, int dy) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Frame) return;
  ClientArea& client = record->Frame->Client();
  // The stored pixels and what Qt shows must move by the same distance, or the next update would
  // bring back the unscrolled picture.
  client.Screen().Scroll(dx, dy);
  // Qt moves what it has shown the same way and asks only for the strip
  // uncovered; the rectangle keeps child windows where they are.
  client.scroll(dx, dy, client.rect());
}

std::unique_ptr<DrawingSurface> QtWindowSystem::BeginPaint(HWND window, PAINTSTRUCT& ps) {
  ps = PAINTSTRUCT{};
  WindowRecord* record = D->Find(window);
  // A second BeginPaint before EndPaint gets null, with ps cleared and the first paint
  // undisturbed.
  if (record == nullptr || !record->Frame || record->Painting) return nullptr;
  // This leaves the window valid, so the region is kept in the record for EndPaint. It also sets
  // PaintBegun, which tells PaintNow that it need not erase the window itself.
  const QRegion region = D->TakeForPainting(*record);
  record->Painting = true;
  record->PaintRegion = region;
  // The class brush has done the erasing, so the program need not.
  ps.fErase = false;
  ps.rcPaint = TRectOf(region.boundingRect());
  QImage& pixels = record->Frame->Client().Screen().Pixels();
  // Painting is already set at this point, so the caller must call EndPaint even without a
  // surface; until then PaintNow and BeginPaint refuse the window.
  if (pixels.isNull()) return nullptr;
  return std::make_unique<QtPaintSurface>(pixels, region);
}

void QtWindowSystem::EndPaint(HWND window, const PAINTSTRUCT&) {
  WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Painting) return;
  record->Painting = false;
  if (record->Frame) {
    // Uses the region saved by BeginPaint, not the caller's ps, and so must run before PaintRegion
    // is cleared.
    ClientArea& client = record->Frame->Client();
    client.update(client.Screen().ChangedIn(record->PaintRegion));
  }
  record->PaintRegion = QRegion();
}

void QtWindowSystem::SetScrollRange(HWND window, int bar, int min, int max, bool) {
  const WindowRecord* record = D->Find(window);
  if (record != nullptr && record->Frame) record->Frame->SetScrollRange(bar, min, max);
}

void QtWindowSystem::SetScrollPos(HWND window, int bar, int pos, bool) {
  const WindowRecord* record = D->Find(window);
  if (record != nullptr && record->Frame) record->Frame->SetScrollPos(bar, pos);
}

HCURSOR QtWindowSystem::LoadCursor(HINSTANCE instance, int id) {
  // The program's own cursors are not supported; only the system's.
  return instance == nullptr ? CursorState::Load(id) : nullptr;
}

HCURSOR QtWindowSystem::SetCursor(HCURSOR cursor) { return D->Cursors.Set(cursor); }

std::shared_ptr<const TFontImpl> QtWindowSystem::CreateFontImpl(const LOGFONT& logFont) {
  return std::make_shared<QtFontImpl>(logFont);
}

int QtWindowSystem::GetDeviceCaps(int index) const {
  // Only the two resolutions are answered; any other index gives 0.
  if (index == LOGPIXELSX) return ScreenDpiX();
  if (index == LOGPIXELSY) return ScreenDpiY();
  return 0;
}

DWORD QtWindowSystem::GetDialogBaseUnits() const { return DialogBaseUnits(); }

COLORREF QtWindowSystem::GetSysColor(int index) const { return SystemColor(index); }

void QtWindowSystem::NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) {
  const WindowRecord* record = D->Find(window);
  if (record != nullptr && record->Widget) AnnounceAccessibleEvent(*record->Widget, event, item);
}

bool QtWindowSystem::SaveScreenshot(HWND window, const std::string& path) const {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget) return false;
  // grab() renders the widget with its children instead of copying the screen, so covered or
  // hidden windows work too. The format is PNG whatever the path's extension.
  return record->Widget->grab().toImage().save(QString::fromStdString(path), "PNG");
}
