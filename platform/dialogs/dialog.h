#pragma once
// A dialog: a window built from a dialog template of a module's resources,
// with the template's controls as child windows, run modally by Execute or
// shown modelessly by Create. Child window objects constructed before the
// window exists are bound to the template's controls of their ids when the
// dialog is set up (TStatic, TControl).
//
// The OK button (or Enter) ends a modal run with IDOK; Escape and the title
// bar's Close end it with IDCANCEL.

#include <optional>

#include "platform/geometry.h"
#include "platform/module.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_file.h"
#include "platform/resources/resource_id.h"
#include "platform/window.h"

class TDialog : public TWindow {
 public:
  // The template is looked up by number, or by name without regard to case.
  TDialog(TWindow* parent, ResourceId resource, TModule* module = nullptr);
  // The same from other resources, which must outlive the dialog.
  TDialog(TWindow* parent, ResourceId resource, const ResourceFile& resources);
  // Destroys a window that is still there, with IDCANCEL.
  ~TDialog() override;

  // Creates the window and the template's controls in template order, then
  // runs SetupWindow; a modeless dialog is then shown if its template says
  // WS_VISIBLE. Throws TXWindow for a missing or damaged template (one that
  // cannot be read, or asks for more than the bounds of dialog_units.h) and
  // for a window that cannot be made. A control of an unknown class is reported on
  // stderr and replaced by an empty static control with its id and place.
  bool Create() override;
  // Creates the dialog, runs it modally and destroys its window (CleanupWindow
  // first); returns the code it was ended with, IDCANCEL when it went away
  // without one.
  virtual int Execute();
  // End a modal run with the code; a modeless dialog is destroyed.
  void CloseWindow(int retValue);
  void EndDialog(int retValue);
  void Destroy(int retVal = IDCANCEL) override;

  // The OK button and Enter: CloseWindow(IDOK). Escape: EndDialog(IDCANCEL).
  virtual void CmOk();
  virtual void CmCancel();

  // The background of the window class the template names, when a library
  // of dialog controls registered it (dialog_classes.h); the face colour of
  // dialogs otherwise.
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  static const TResponseTable& ResponseTable();
  bool Find(TEventInfo& info) override;
  AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Dialog; }

 protected:
  // IDOK and IDCANCEL count only when they come from the dialog itself or one
  // of its controls. They are no table entries, as those would also claim the
  // same ids arriving as menu commands through the focus window's parents.
  LRESULT DefaultProcessing(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT EvClose(WPARAM, LPARAM);
  void CreateWindowFrom(const DialogTemplate& dialog, TSize base);
  void CreateControls(const DialogTemplate& dialog, TSize base);
  void SetupWithTemplatesControls();
  bool ComesFromThisDialog(LPARAM sender) const;

  ResourceId TemplateName;
  const ResourceFile& Resources;
  // That of the window class the template names, when one is registered.
  std::optional<COLORREF> ClassBackground;
  bool RunningModal = false;
  bool Ended = false;
  int ReturnValue = IDCANCEL;
};
