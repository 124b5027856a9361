/*
 * Stacks decorations along a frame's edges and shows menu hints in its status bar. The layout
 * override replaces the base frame's, so it also runs when the base handles WM_SIZE or attaches a
 * menu. Hints take two messages: WM_MENUSELECT only records an id, and the next WM_ENTERIDLE from
 * a menu loads the string and shows it, so items passed over before the menu is idle cost no
 * lookup.
 */
#include "platform/application/decorated_frame.h"

#include "platform/application/application.h"
#include "platform/application/framework_ids.h"
#include "platform/application/status_bar.h"
#include "platform/menu.h"
#include "platform/resources/string_table.h"

namespace {

// What a popup title, a separator or a break leaves to show: no command has id 0.
constexpr UINT BlankHint = 0;
// Hints are read into a buffer of this size: at most 127 characters.
constexpr int HintBufferSize = 128;

bool ShowsBlank(WORD flags) {
  return (flags & (MF_POPUP | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
}

}  // namespace

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module)
    : TFrameWindow(parent, title, clientWnd, module), TrackMenuSelection(trackMenuSelection) {}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
  if (decoration.Parent != this) decoration.SetParent(this);
  Decorations.push_back(
      {&decoration, location == Bottom ? TDecorationEdge::Bottom : TDecorationEdge::Top});
  // Without a window the decoration is only recorded, and SetupWindow lays it out later.
  if (!HWindow) return;
  // PlaceChild moves only a child that has a window, so one inserted late needs its own before the
  // layout.
  if (!decoration.HWindow) decoration.Create();
  LayOutChildren();
}

TStatusBar* TDecoratedFrame::GetStatusBar() const {
  return dynamic_cast<TStatusBar*>(ChildWithId(IDW_STATUSBAR));
}

bool TDecoratedFrame::PreProcessMsg(const MSG& msg) {
  // Refreshed for each key message offered, whether or not an accelerator then takes it.
  if (TStatusBar* statusBar = GetStatusBar()) statusBar->UpdateModeIndicators();
  return TFrameWindow::PreProcessMsg(msg);
}

std::vector<std::string> TDecoratedFrame::LoadResources() {
  std::vector<std::string> missing = TFrameWindow::LoadResources();
  if (TrackMenuSelection && !StringTableIntact(ResourcesOf(Module)))
    missing.emplace_back("the menu hints (STRINGTABLE)");
  return missing;
}

void TDecoratedFrame::LayOutChildren() {
  if (!HWindow) return;
  std::vector<DecorationSlot> slots;
  for (const Decoration& decoration : Decorations)
    slots.push_back({decoration.Edge, decoration.Window->Attr.H});
  const DecorationLayout layout = LayOutDecorations(GetClientRect(), slots);
  // The slots were filled in the order of Decorations, so equal indexes belong together.
  for (size_t i = 0; i < Decorations.size(); ++i)
    PlaceChild(*Decorations[i].Window, layout.Decorations[i]);
  if (ClientWnd) PlaceChild(*ClientWnd, layout.Client);
}

LRESULT TDecoratedFrame::EvMenuSelect(WPARAM wParam, LPARAM lParam) {
  if (!TrackMenuSelection) return 0;
  const WORD flags = HIWORD(wParam);
  if (flags == MenuClosedFlags && lParam == 0) {
    // Dropped so that a later idle message cannot bring a hint back after the menu has closed.
    PendingHint.reset();
    ShowHint("");
  } else {
    // For a popup title the low word is the item's position, not a command id, and must not be
    // looked up as a string.
    PendingHint = ShowsBlank(flags) ? BlankHint : LOWORD(wParam);
  }
  return 0;
}

LRESULT TDecoratedFrame::EvEnterIdle(WPARAM source, LPARAM) {
  // Dialogs send this message too, with another source. Once a hint has been shown nothing is
  // pending, so further idle messages return here.
  if (source != MSGF_MENU || !PendingHint) return 0;
  char text[HintBufferSize] = "";
  if (*PendingHint != BlankHint)
    LoadString(ResourcesOf(Module), *PendingHint, text, HintBufferSize);
  PendingHint.reset();
  ShowHint(text);
  return 0;
}

void TDecoratedFrame::ShowHint(const char* text) const {
  if (TStatusBar* statusBar = GetStatusBar()) statusBar->SetHintText(text);
}

const TResponseTable& TDecoratedFrame::ResponseTable() {
  static const TResponseTable table(&TFrameWindow::ResponseTable(),
                                    {OnMessage(WM_MENUSELECT, &TDecoratedFrame::EvMenuSelect),
                                     OnMessage(WM_ENTERIDLE, &TDecoratedFrame::EvEnterIdle)});
  return table;
}

bool TDecoratedFrame::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }
