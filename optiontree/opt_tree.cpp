// The control object: construction with its line height and label font, the
// root list, the selection accessors, the hooks and the message table.

#include "optiontree/opt_tree.h"

#include <cstring>

#include "optiontree/int16_range.h"
#include "optiontree/opt_tree_accessible.h"
#include "platform/winapi.h"

namespace {

// Nine vertical dialog units.
int16_t DialogLineHeight() { return ClampToInt16(MulDiv(9, HIWORD(GetDialogBaseUnits()), 8)); }

// Bold, 9 points high in characters (negative height), face "helv".
std::unique_ptr<TFont> MakeLabelFont() {
  TDesktopDC screen;
  LOGFONT logFont{};
  logFont.lfHeight = -MulDiv(9, screen.GetDeviceCaps(LOGPIXELSY), 72);
  logFont.lfWeight = FW_BOLD;
  std::strncpy(logFont.lfFaceName, "helv", LF_FACESIZE - 1);
  return std::make_unique<TFont>(&logFont);
}

}  // namespace

TOptTree::TOptTree(TWindow* parent, int16_t leafMarkers, int16_t invalidateChanged)
    : TWindow(parent, nullptr, parent ? parent->Module : nullptr),
      LineHeight(DialogLineHeight()),
      InvalidateChanged(invalidateChanged),
      LeafMarkers(leafMarkers),
      Font(MakeLabelFont()),
      Accessible(std::make_unique<TOptTreeAccessible>(*this)) {
  DisableAutoCreate();
}

TOptTree::~TOptTree() = default;

void TOptTree::InitRoots() { Roots.Reset(); }

bool TOptTree::AddRoot(TOptNode* node) {
  if (Roots.Append(node)) return true;
  DeleteBranch(node);
  return false;
}

void TOptTree::Clear() {
  Roots.DeleteAll();
  ChangedNodes.clear();
  TopNode = nullptr;
  Selected = nullptr;
  TopLine = 0;
  LeftOffset = 0;
  LineCount = 0;
  MaxWidth = 0;
  Accessible->LinesChanged();
}

void TOptTree::SelectionChanged(TOptNode*) {}

void TOptTree::NodeStateChanged(TOptNode*) {}

void TOptTree::CheckChanged() {}

const char* TOptTree::NodeDescription(const TOptNode&) const { return ""; }

AccessibleContent* TOptTree::GetAccessibleContent() { return Accessible.get(); }

const TResponseTable& TOptTree::ResponseTable() {
  static const TResponseTable table(
      &TWindow::ResponseTable(),
      {OnLButtonDown(&TOptTree::EvLButtonDown), OnScroll(WM_HSCROLL, &TOptTree::EvHScroll),
       OnScroll(WM_VSCROLL, &TOptTree::EvVScroll)});
  return table;
}

bool TOptTree::Find(TEventInfo& info) { return ResponseTable().Find(*this, info); }
