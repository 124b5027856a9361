// The visible lines: the pre-order walk over expanded branches, the node on
// a given line with its cache at the top of the view, the numbering,
// counting and widest line, and expanding or collapsing a branch.

#include <algorithm>
#include <cstdlib>

#include "optiontree/int16_range.h"
#include "optiontree/opt_tree.h"
#include "optiontree/opt_tree_accessible.h"
#include "platform/window_system.h"

namespace {

// Walks this long or longer show the wait cursor.
constexpr int WaitCursorDistance = 500;

const NodeList& ListHolding(const TOptNode* node, const NodeList& roots) {
  return node->Parent != nullptr ? node->Parent->Children : roots;
}

}  // namespace

TOptNode* TOptTree::FirstVisible() const { return Roots.Count() > 0 ? Roots.First() : nullptr; }

TOptNode* TOptTree::NextSibling(const TOptNode* node) const {
  return ListHolding(node, Roots).Next(node);
}

TOptNode* TOptTree::PrevSibling(const TOptNode* node) const {
  return ListHolding(node, Roots).Prev(node);
}

TOptNode* TOptTree::NextVisible(const TOptNode* node) const {
  if (node == nullptr) return nullptr;
  if (node->Children.Count() > 0 && node->Expanded != 0) return node->Children.First();
  for (const TOptNode* p = node; p != nullptr; p = p->Parent)
    if (TOptNode* next = NextSibling(p)) return next;
  return nullptr;
}

TOptNode* TOptTree::PrevVisible(const TOptNode* node) const {
  if (node == nullptr) return nullptr;
  TOptNode* r = PrevSibling(node);
  if (r == nullptr) return node->Parent;
  while (r->Expanded != 0 && r->Children.Count() > 0) r = r->Children.Last();
  return r;
}

TOptNode* TOptTree::NodeAtLine(int16_t line) const {
  if (line < 0) return nullptr;
  const int fromTop = std::abs(line - TopLine);
  const int fromStart = line;
  WindowSystem* cursors = nullptr;
  HCURSOR previous = nullptr;
  if (std::min(fromTop, fromStart) >= WaitCursorDistance) {
    cursors = &TheWindowSystem();
    previous = cursors->SetCursor(cursors->LoadCursor(nullptr, IDC_WAIT));
  }
  TOptNode* node = nullptr;
  if (TopNode != nullptr && fromTop < fromStart) {
    node = TopNode;
    const bool forward = TopLine <= line;
    for (int count = TopLine; count != line && node != nullptr; count += forward ? 1 : -1)
      node = forward ? NextVisible(node) : PrevVisible(node);
  } else {
    node = FirstVisible();
    for (int count = 0; count != line && node != nullptr; ++count) node = NextVisible(node);
  }
  if (previous != nullptr) cursors->SetCursor(previous);
  return node;
}

// Trees may hold more visible nodes than a 16-bit line number can count;
// lines beyond the last number all carry it and the count saturates there.
void TOptTree::Renumber() {
  int64_t line = 0;
  for (TOptNode* node = FirstVisible(); node != nullptr; node = NextVisible(node))
    node->LineIndex = ClampToInt16(line++);
}

void TOptTree::CountLines() {
  int64_t count = 0;
  for (const TOptNode* node = FirstVisible(); node != nullptr; node = NextVisible(node)) ++count;
  LineCount = ClampToInt16(count);
}

void TOptTree::ComputeMaxWidth() {
  MaxWidth = 0;
  for (const TOptNode* node = FirstVisible(); node != nullptr; node = NextVisible(node))
    MaxWidth = std::max(MaxWidth, RightEdge(node));
}

void TOptTree::RelistLines() {
  Renumber();
  ComputeMaxWidth();
  CountLines();
  Accessible->LinesChanged();
}

void TOptTree::Layout() {
  if (Roots.Count() > 0) TopNode = Roots.First();
  RelistLines();
}

void TOptTree::ToggleExpand(TOptNode* node) {
  node->Expanded = node->Expanded != 0 ? 0 : 1;
  RelistLines();
  // Kept at 0 or more even if the count is 0, so the top line stays a line.
  if (TopLine >= LineCount) TopLine = static_cast<int16_t>(LineCount > 0 ? LineCount - 1 : 0);
  TopNode = nullptr;
  TopNode = NodeAtLine(TopLine);
  UpdateScrollBars();
  Invalidate(true);
  UpdateWindow();
  NotifyAccessible(AccessibleEvent::ItemsChanged, 0);
  NotifyAccessible(AccessibleEvent::ExpandedChanged, node->LineIndex);
}
