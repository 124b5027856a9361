/*
 * Builds a dialog window and its controls from a template and runs it, either modally through
 * Execute or as an ordinary window through Create. Create loads the template, makes the hidden
 * window, then the controls, and only then sets up the dialog's object. RunningModal decides what
 * ending means: during a modal run EndDialog only records the result and stops the run, and
 * Execute destroys the window afterwards; otherwise the window is destroyed at once. Commands from
 * the dialog's own OK and Cancel controls, and the close message, lead into the same ending path.
 */
#include "platform/dialogs/dialog.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "platform/application/application.h"
#include "platform/dialogs/dialog_classes.h"
#include "platform/dialogs/dialog_units.h"
#include "platform/winapi.h"
#include "platform/window_exception.h"
#include "platform/window_system.h"

namespace {

std::string NameOf(const ResourceId& id) {
  return id.IsOrdinal() ? "#" + std::to_string(id.Ordinal()) : id.Name();
}

// The window a notification's lParam names.
HWND SenderOf(LPARAM lParam) {
  // Going through uint32_t keeps the low 32 bits and stops a negative lParam from being
  // sign-extended into the handle.
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(static_cast<uint32_t>(lParam)));
}

CREATESTRUCT ControlCreateStruct(const DialogItemTemplate& item, TSize base, HWND dialog) {
  const TRect place = DialogUnitsToPixels(item.X, item.Y, item.Width, item.Height, base);
  CREATESTRUCT cs;
  cs.ExStyle = item.ExStyle;
  cs.ClassName = item.ClassName();
  // A title given as an ordinal names a picture, which no control here shows.
  cs.Title = item.Title.IsOrdinal() ? "" : item.Title.Name();
  // WS_CHILD is added whatever the template says, since the control is created inside the dialog's
  // window.
  cs.Style = item.Style | WS_CHILD;
  cs.X = place.left;
  cs.Y = place.top;
  cs.W = place.Width();
  cs.H = place.Height();
  cs.Parent = dialog;
  cs.Id = item.Id;
  return cs;
}

}  // namespace

TDialog::TDialog(TWindow* parent, ResourceId resource, TModule* module)
    : TDialog(parent, std::move(resource), ResourcesOf(module)) {
  // The constructor delegated to receives only the resources, so the module is recorded here.
  Module = module;
}

TDialog::TDialog(TWindow* parent, ResourceId resource, const ResourceFile& resources)
    : TWindow(parent), TemplateName(std::move(resource)), Resources(resources) {
  // A dialog is made by whoever runs it, never along with its parent.
  DisableAutoCreate();
}

TDialog::~TDialog() {
  // With the flag still set, Destroy would only end the modal run and leave the window behind.
  RunningModal = false;
  if (HWindow) Destroy(IDCANCEL);
}

bool TDialog::Create() {
  if (HWindow) return true;
  const std::optional<DialogTemplate> dialog = LoadDialogTemplate(Resources, TemplateName);
  const std::optional<TSize> base = dialog ? BoundedTemplateBaseUnits(*dialog) : std::nullopt;
  // Also reached when the template was found but gave no usable base units, hence the two causes
  // in the message.
  if (!base)
    throw TXWindow("dialog " + NameOf(TemplateName) + " (no such template, or a damaged one)");
  CreateWindowFrom(*dialog, *base);
  CreateControls(*dialog, *base);
  // The controls must exist by now, because TControl::Create looks them up by id in the dialog's
  // window.
  SetupWithTemplatesControls();
  // A modal dialog is left hidden here, since RunModal shows it.
  if (!RunningModal && (dialog->Style & WS_VISIBLE)) ShowWindow(SW_SHOWNORMAL);
  return true;
}

// A control that the dialog's object needs and its template lacks means
// the template is damaged (or not this dialog's): the message says which.
void TDialog::SetupWithTemplatesControls() {
  try {
    SetupWindow();
  } catch (const TXMissingControl& missing) {
    throw TXWindow("control " + std::to_string(missing.Id) + ": the dialog template " +
                   NameOf(TemplateName) + " has no such control, so it is damaged");
  }
}

// The template's position is relative to the owner's client area; the window
// is made hidden and shown once it is set up.
void TDialog::CreateWindowFrom(const DialogTemplate& dialog, TSize base) {
  WindowSystem& system = TheWindowSystem();
  const HWND owner = Parent ? Parent->HWindow : nullptr;
  // The screen's origin in the owner's client coordinates is the owner's position negated. With an
  // owner client area at (100, 50) this is (-100, -50), and a template offset of 20 becomes 20 +
  // 100 = 120 on the screen.
  const TPoint ownerOrigin = owner ? system.ScreenToClient(owner, {0, 0}) : TPoint{};
  const TRect place = DialogUnitsToPixels(dialog.X, dialog.Y, dialog.Width, dialog.Height, base);
  Attr.Style = dialog.Style;
  Attr.ExStyle = dialog.ExStyle;
  Attr.X = place.left - ownerOrigin.x;
  Attr.Y = place.top - ownerOrigin.y;
  Attr.W = place.Width();
  Attr.H = place.Height();
  Title = dialog.Caption;
  if (!dialog.WindowClass.IsOrdinal())
    ClassBackground = DialogClassBackground(dialog.WindowClass.Name());

  CREATESTRUCT cs;
  cs.ExStyle = Attr.ExStyle;
  cs.ClassName = GetClassName();
  cs.Title = Title;
  cs.Style = Attr.Style & ~WS_VISIBLE;
  cs.X = Attr.X;
  cs.Y = Attr.Y;
  cs.W = Attr.W;
  cs.H = Attr.H;
  cs.Parent = owner;
  HWindow = system.CreateWindowEx(cs, this);
  if (!HWindow) throw TXWindow(Title.empty() ? "dialog " + NameOf(TemplateName) : Title);
}

void TDialog::CreateControls(const DialogTemplate& dialog, TSize base) {
  WindowSystem& system = TheWindowSystem();
  for (const DialogItemTemplate& item : dialog.Items) {
    CREATESTRUCT cs = ControlCreateStruct(item, base, HWindow);
    // No object is passed, so the framework does not wrap the control; a TControl may attach to it
    // later.
    if (system.CreateWindowEx(cs, nullptr)) continue;
    const std::string className = cs.ClassName.empty() ? NameOf(item.WindowClass) : cs.ClassName;
    std::cerr << "Dialog " << NameOf(TemplateName) << ": control " << item.Id
              << " has the unknown class \"" << className
              << "\"; an empty placeholder stands in its place\n";
    // The placeholder keeps the control's id and place, so a lookup by id still finds a window
    // there.
    cs.ClassName = "STATIC";
    cs.Title.clear();
    // Only the visibility is carried over, because the low style bits have a meaning particular to
    // each control class.
    cs.Style = WS_CHILD | (item.Style & WS_VISIBLE);
    if (!system.CreateWindowEx(cs, nullptr)) throw TXWindow("control " + std::to_string(item.Id));
  }
}

int TDialog::Execute() {
  RunningModal = true;
  Ended = false;
  // The result when the run returns without EndDialog having been called, as with a backend that
  // has no input.
  ReturnValue = IDCANCEL;
  try {
    Create();
    // Setting up the dialog may already have ended it, and then no run is started.
    if (!Ended) TheWindowSystem().RunModal(HWindow);
  } catch (...) {
    // Cleared before Destroy, which would otherwise go back to EndDialog and keep the window; the
    // same order is needed after a normal run.
    RunningModal = false;
    Destroy(IDCANCEL);
    throw;
  }
  RunningModal = false;
  Destroy(ReturnValue);
  return ReturnValue;
}

void TDialog::CloseWindow(int retValue) { Destroy(retValue); }

void TDialog::EndDialog(int retValue) {
  if (!RunningModal) {
    // Cannot loop: with RunningModal false, Destroy goes straight to the base class.
    Destroy(retValue);
    return;
  }
  // The first ending counts; the window goes when the run is over.
  if (Ended) return;
  Ended = true;
  ReturnValue = retValue;
  if (HWindow) TheWindowSystem().EndModal(HWindow);
}

void TDialog::Destroy(int retVal) {
  // A destroy request during a modal run becomes an ending, so the window stays valid until
  // RunModal has returned.
  if (RunningModal && HWindow)
    EndDialog(retVal);
  else
    TWindow::Destroy(retVal);
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { EndDialog(IDCANCEL); }

void TDialog::Paint(TDC& dc, bool, TRect&) {
  // A template that names its own window class may bring a background; without one the system's
  // button face colour is used.
  dc.FillRect(GetClientRect(), TBrush(ClassBackground.value_or(GetSysColor(COLOR_BTNFACE))));
}

LRESULT TDialog::EvClose(WPARAM, LPARAM) {
  CmCancel();
  return 0;
}

LRESULT TDialog::DefaultProcessing(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only commands sent by the dialog or its controls count here, so an IDOK or IDCANCEL with
  // another sender goes on to the base class.
  if (msg == WM_COMMAND && ComesFromThisDialog(lParam)) {
    if (LOWORD(wParam) == IDOK) {
      CmOk();
      return 0;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      CmCancel();
      return 0;
    }
  }
  return TWindow::DefaultProcessing(msg, wParam, lParam);
}

bool TDialog::ComesFromThisDialog(LPARAM sender) const {
  const HWND window = SenderOf(sender);
  // A zero lParam names no window and is refused. The dialog itself is accepted because Escape in
  // a modal run sends IDCANCEL with the dialog as sender; otherwise the sender must be a direct
  // child.
  return HWindow != nullptr && window != nullptr &&
         (window == HWindow || ::GetParent(window) == HWindow);
}

const TResponseTable& TDialog::ResponseTable() {
  // Built on the first call and shared by later ones, with TWindow's table as its base.
  static const TResponseTable table(&TWindow::ResponseTable(),
                                    {OnMessage(WM_CLOSE, &TDialog::EvClose)});
  return table;
}

bool TDialog::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }
