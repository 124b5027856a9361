#pragma once
// The framework's window object: the program-side half of a window, with its
// creation attributes, its child window objects, its response table and the
// window operations the program calls on it.

#include <string>
#include <vector>

#include "platform/accessible_content.h"
#include "platform/dc.h"
#include "platform/geometry.h"
#include "platform/module.h"
#include "platform/response_table.h"
#include "platform/win_types.h"

struct TWindowAttr {
  DWORD Style = WS_CHILD | WS_VISIBLE;
  DWORD ExStyle = 0;
  // Position in the parent's client area and outer size in pixels. Held in
  // int, wider than the original 16-bit fields, so sums never wrap.
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  int Id = 0;
  int AccelTable = 0;  // accelerator resource id for frames, 0 for none
};

class TWindow : public TEventHandler {
 public:
  explicit TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindowAttr Attr;
  HWND HWindow = nullptr;
  TWindow* Parent;
  std::string Title;
  TModule* Module;

  // Creates the window with CreateWindowEx semantics, then runs SetupWindow.
  // Throws TXWindow when the window system refuses.
  virtual bool Create();
  // Runs CleanupWindow, destroys the child windows and then this window.
  virtual void Destroy(int retVal = 0);
  // Creates the child windows that are marked for auto-creation, in order.
  virtual void SetupWindow();
  virtual void CleanupWindow();
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  // The window class this window is created with.
  virtual const char* GetClassName() const { return "FrameworkWindow"; }

  void EnableAutoCreate() { AutoCreate = true; }
  void DisableAutoCreate() { AutoCreate = false; }
  bool IsAutoCreate() const { return AutoCreate; }
  const std::vector<TWindow*>& ChildWindows() const { return Children; }
  // Moves the object to another parent, which then owns it (a frame adopts
  // its client window this way).
  void SetParent(TWindow* newParent);
  // The child window object with that id, or null.
  TWindow* ChildWithId(int id) const;

  // Delivers a message to this object: its response table first, then the
  // framework's default processing. Frames route commands further.
  virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  // Window operations on HWindow.
  void Invalidate(bool erase = true);
  void InvalidateRect(const TRect& rect, bool erase = true);
  void UpdateWindow();
  TRect GetClientRect() const;
  TRect GetWindowRect() const;
  void ScrollWindow(int dx, int dy);
  void SetScrollRange(int bar, int minPos, int maxPos, bool redraw = true);
  void SetScrollPos(int bar, int pos, bool redraw = true);
  HWND SetFocus();
  void ShowWindow(int show);
  void SetWindowText(const char* text);
  int GetWindowText(char* buffer, int size) const;
  HWND GetDlgItem(int id) const;

  // What the window tells assistive technology: its role and, for a window
  // that draws its own items, those items (null for none).
  virtual AccessibleRole GetAccessibleRole() const { return AccessibleRole::Client; }
  virtual AccessibleContent* GetAccessibleContent() { return nullptr; }
  // Tells assistive technology of a change to the window or its item; nothing
  // while the window does not exist.
  void NotifyAccessible(AccessibleEvent event, int item);

  static const TResponseTable& ResponseTable();
  bool Find(TEventInfo& info) override;

 protected:
  virtual LRESULT DefaultProcessing(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT EvPaint(WPARAM, LPARAM);

 private:
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  std::vector<TWindow*> Children;
  bool AutoCreate = true;
};
