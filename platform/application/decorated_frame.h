#pragma once
// A frame with decorations, child windows laid along its edges (a status bar
// at the bottom), the client window filling what they leave. With menu
// selection tracking on, the status bar shows a hint for the menu item
// highlighted: the string whose id is the item's command id, loaded once the
// menu is idle; popup titles, separators and breaks show an empty hint, and
// closing the menu clears it. A damaged string table, which would leave the
// hints empty, is told with the other parts the frame goes without.

#include <optional>
#include <vector>

#include "platform/application/decoration_layout.h"
#include "platform/application/frame_window.h"

class TStatusBar;

class TDecoratedFrame : public TFrameWindow {
 public:
  enum TLocation { Top = 0x0100, Bottom = 0x0200 };

  TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                  bool trackMenuSelection = false, TModule* module = nullptr);

  // Lays the decoration, which becomes a child of the frame, along the edge;
  // its height is its Attr.H.
  void Insert(TWindow& decoration, TLocation location = Top);
  // The status bar among the child windows (window id IDW_STATUSBAR), or null.
  TStatusBar* GetStatusBar() const;

  // The accelerators, and the status bar's key-state indicators.
  bool PreProcessMsg(const MSG& msg) override;

  static const TResponseTable& ResponseTable();
  bool Find(TEventInfo& info) override;

 protected:
  void LayOutChildren() override;
  std::vector<std::string> LoadResources() override;

 private:
  struct Decoration {
    TWindow* Window;
    TDecorationEdge Edge;
  };

  LRESULT EvMenuSelect(WPARAM, LPARAM);
  LRESULT EvEnterIdle(WPARAM, LPARAM);
  void ShowHint(const char* text) const;

  std::vector<Decoration> Decorations;
  bool TrackMenuSelection;
  // The command id of the item highlighted last, or BlankHint, until the
  // menu goes idle.
  std::optional<UINT> PendingHint;
};
