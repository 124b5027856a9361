#include "bench/control_view.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/data_sets/data_sets.h"
#include "bench/qt_input.h"
#include "bench/test_dialog.h"
#include "optiontree/opt_tree.h"
#include "platform/qt/windows/qt_window_widgets.h"

namespace {

constexpr int TreeId = 7;

int CountNodes(const NodeList& list) {
  int count = 0;
  for (const TOptNode* node = list.First(); node != nullptr; node = node->Next)
    count += 1 + CountNodes(node->Children);
  return count;
}

}  // namespace

// Counts the paints, so that a run can tell that its work was painted.
class ControlView::CountingTree final : public TOptTree {
 public:
  using TOptTree::TOptTree;

  void Paint(TDC& dc, bool erase, TRect& rect) override {
    ++Paints;
    TOptTree::Paint(dc, erase, rect);
  }

  int Paints = 0;
};

ControlView::ControlView(QtWindowSystem& system) : System(system), Dialog(ShowTestDialog(system)) {}

ControlView::~ControlView() { Close(); }

void ControlView::Open(DataSet data) {
  const bool list = data == DataSet::NumberedList;
  Tree = new CountingTree(Dialog.get(), list ? 0 : 1, list ? 1 : 0);
  switch (data) {
    case DataSet::Empty: Tree->InitRoots(); break;
    case DataSet::NumberedGroups: BuildNumberedGroups(*Tree, BoxStyle::WithBoxes); break;
    case DataSet::NumberedList: BuildNumberedList(*Tree, BoxStyle::WithBoxes); break;
  }
  Tree->Layout();
  Tree->CreateOver(TreeId, PlaceholderId);
  Tree->UpdateWindow();
  Settle();
}

// The placeholder went with CreateOver; the next Open needs a new dialog.
void ControlView::Close() {
  if (Tree == nullptr) return;
  Tree->Clear();
  Dialog.reset();
  Tree = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Dialog = ShowTestDialog(System);
}

int ControlView::NodeCount() const { return Tree ? CountNodes(Tree->Roots) : 0; }

void ControlView::SetGroupExpanded(int group, bool expanded) {
  TOptNode* node = Tree->Roots.ChildAt(group);
  if (node == nullptr || (node->Expanded != 0) == expanded) return;
  Tree->ToggleExpand(node);
  Settle();
}

ClickTarget ControlView::BoxTarget(int lineInView) {
  const TOptNode* node = Tree->NodeAtLine(static_cast<int16_t>(Tree->TopLine + lineInView));
  if (node == nullptr) return {};
  TRect box;
  Tree->BoxRect(node, box);
  return {ClientWidget(System, Tree->HWindow),
          {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
          [node] { return int{node->CheckState}; }};
}

ClickTarget ControlView::ScrollBarTarget(ScrollPart part) {
  QScrollBar* bar = ScrollBarWidget(System, Tree->HWindow, SB_VERT);
  return {bar, ScrollBarPartCentre(bar, part), {}};
}

void ControlView::ScrollToTop() {
  Tree->EvVScroll(SB_THUMBPOSITION, 0);
  Settle();
}

void ControlView::RepaintAll() {
  Tree->Invalidate(true);
  Tree->UpdateWindow();
  Settle();
}

int ControlView::TakePaintCount() {
  const int paints = Tree->Paints;
  Tree->Paints = 0;
  return paints;
}
