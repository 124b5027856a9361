/*
 * Runs the option tree through the benchmark's operations inside one dialog that lives as long as
 * the view. Open builds the nodes, lays them out and creates the tree's window over a hidden
 * placeholder; Close deletes the tree and puts a new placeholder there, so the two must alternate.
 * Between them the other methods work on Tree, and of these only NodeCount accepts a null one.
 * Operations that change the view end with Settle.
 */
#include "bench/control_view.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/data_sets/data_sets.h"
#include "app/dialogs/my_opt_tree.h"
#include "bench/qt_input.h"
#include "bench/test_dialog.h"
#include "platform/qt/windows/qt_window_widgets.h"

namespace {

constexpr int TreeId = 7;

// Walks the children of collapsed nodes too, so the result is nodes held, not lines shown: two
// groups of three items count 8.
int CountNodes(const NodeList& list) {
  int count = 0;
  for (const TOptNode* node = list.First(); node != nullptr; node = node->Next)
    count += 1 + CountNodes(node->Children);
  return count;
}

}  // namespace

// Counts the paints, so that a run can tell that its work was painted.
class ControlView::CountingTree final : public TMyOptTree {
 public:
  using TMyOptTree::TMyOptTree;

  void Paint(TDC& dc, bool erase, TRect& rect) override {
    ++Paints;
    TMyOptTree::Paint(dc, erase, rect);
  }

  int Paints = 0;
};

ControlView::ControlView(QtWindowSystem& system)
    : System(system),
      Dialog(ShowTestDialog(system, "control")),
      Place(PlaceholderPlace(system, *Dialog)) {
  // Place was read from this control in the initializer list, so it must be destroyed only now.
  // Its hidden successor takes over the same id, which CreateOver looks for.
  system.DestroyWindow(Dialog->GetDlgItem(PlaceholderId));
  PlaceHiddenPlaceholder();
  // As on the peer: what only the first opening of all does stays out of the measured ones.
  Open({});
  Close();
}

ControlView::~ControlView() { Close(); }

void ControlView::PlaceHiddenPlaceholder() {
  CREATESTRUCT placeholder;
  placeholder.ClassName = "STATIC";
  // Without WS_VISIBLE the control is created hidden.
  placeholder.Style = WS_CHILD;
  placeholder.X = Place.x();
  placeholder.Y = Place.y();
  placeholder.W = Place.width();
  placeholder.H = Place.height();
  placeholder.Parent = Dialog->HWindow;
  placeholder.Id = PlaceholderId;
  System.CreateWindowEx(placeholder, nullptr);
}

void ControlView::Open(DataShape data) {
  const bool list = data.Set == DataSet::NumberedList;
  // Only the list gets 0 and 1; an empty set takes the same form as the groups.
  Tree = new CountingTree(Dialog.get(), list ? 0 : 1, list ? 1 : 0);
  switch (data.Set) {
    case DataSet::Empty: Tree->InitRoots(); break;
    case DataSet::NumberedGroups:
      BuildNumberedGroupsOf(*Tree, BoxStyle::WithBoxes, data.Groups());
      break;
    case DataSet::NumberedList: BuildNumberedListOf(*Tree, BoxStyle::WithBoxes, data.Items); break;
  }
  Tree->Layout();
  Tree->CreateOver(TreeId, PlaceholderId);
  Tree->UpdateWindow();
  Settle();
}

// The tree's window went over the placeholder; the next Open needs another.
void ControlView::Close() {
  // Lets the destructor call Close whether or not a data set is still open.
  if (Tree == nullptr) return;
  Tree->Clear();
  delete Tree;
  Tree = nullptr;
  // Carries out pending deleteLater requests now; left to the event loop, they could fall into the
  // next measured operation.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  PlaceHiddenPlaceholder();
  Settle();
}

// Opens a tree of its own, one group of 1000 items, so the view must be closed when this is
// called. The sizes are read before Close deletes the tree's window.
ViewGeometry ControlView::Geometry() {
  Open({DataSet::NumberedGroups, DataShape::GroupSize});
  const ViewGeometry geometry{{Place.width(), Place.height()},
                              ClientWidget(System, Tree->HWindow)->size(),
                              ScrollBarWidget(System, Tree->HWindow, SB_VERT)->size()};
  Close();
  return geometry;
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
  // State keeps a bare pointer to the node, so the target must not be used after Close has cleared
  // the tree.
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

// A new tree starts at 0, so the first call after Open includes the paints of opening.
int ControlView::TakePaintCount() {
  const int paints = Tree->Paints;
  Tree->Paints = 0;
  return paints;
}
