#pragma once
// A frame window: a top-level window with a caption, an optional client
// window filling its client area, a menu, an icon and an accelerator table,
// all loaded from its module's resources when the window is created. What
// cannot be loaded is told once, on stderr and in a message box, and the frame
// goes on without it.
//
// Commands from the menu or an accelerator take the command route: the
// window with the focus and its parents up to the frame, then the frame,
// then the application object; the first response table holding the id runs
// its handler, and a command that none holds is dropped. When a popup opens,
// each of its items is enabled when its command is found along that route
// and greyed otherwise. The frame itself handles CM_EXIT: it closes.

#include <string>
#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/window.h"

class TFrameWindow : public TWindow {
 public:
  // The client window, if any, becomes a child of the frame, which owns it.
  TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
               TModule* module = nullptr);

  // The menu resource, loaded when the window is created (at once if it exists).
  void AssignMenu(int menuId);
  // The icon group of the module (null: the application), shown from creation on.
  void SetIcon(TModule* module, int iconId);
  TWindow* GetClientWindow() const { return ClientWnd; }

  // Whether the frame may close; the default agrees.
  virtual bool CanClose();
  // Destroys the window if CanClose agrees.
  void CloseWindow();
  // Offered every key message before it is dispatched: the accelerators.
  virtual bool PreProcessMsg(const MSG& msg);
  // Searches the command route for a WM_COMMAND event; on success info names
  // the object and the entry.
  bool FindCommandTarget(TEventInfo& info);

  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // Menu, icon and accelerators first, then the child windows.
  void SetupWindow() override;

  static const TResponseTable& ResponseTable();
  bool Find(TEventInfo& info) override;
  AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Frame; }

 protected:
  // Places the child windows in the client area: the client window fills it.
  virtual void LayOutChildren();
  // Loads what the frame takes from its resources (menu, icon, accelerators)
  // and returns each part it could not, as the user is told it.
  virtual std::vector<std::string> LoadResources();
  void PlaceChild(TWindow& child, const TRect& rect);

  TWindow* ClientWnd;

 private:
  void CmExit();
  LRESULT EvClose(WPARAM, LPARAM);
  LRESULT EvDestroy(WPARAM, LPARAM);
  LRESULT EvSize(WPARAM, LPARAM);
  LRESULT EvInitMenuPopup(WPARAM, LPARAM);
  // Each returns what it could not load, as the user is told it; empty when
  // it loaded or there is nothing to load.
  std::string AttachMenu();
  std::string AttachIcon();
  std::string LoadAccelerators();
  void TellMissing(std::vector<std::string> resources) const;
  std::vector<TWindow*> FocusChain() const;

  int MenuId = 0;
  TModule* IconModule = nullptr;
  int IconId = 0;
  std::vector<AcceleratorEntry> Accelerators;
};
