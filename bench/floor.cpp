#include "bench/floor.h"

#include <QRegion>

#include "app/data_sets/data_sets.h"
#include "optiontree/opt_tree.h"
#include "platform/dc.h"
#include "platform/qt/painting/qt_paint_surface.h"

Floor::Floor(TSize view)
    : Tree(std::make_unique<TOptTree>(nullptr, 0, 0)),
      Pixels(view.cx, view.cy, QImage::Format_RGB32) {
  Tree->Attr.W = view.cx;
  Tree->Attr.H = view.cy;
  Tree->InitRoots();
}

Floor::~Floor() { Clear(); }

// The list repaints changed lines itself; here painting is always explicit,
// so neither form invalidates a window.
void Floor::Build(DataShape data) {
  Tree->LeafMarkers = data.Set == DataSet::NumberedGroups ? 1 : 0;
  if (data.Set == DataSet::NumberedGroups)
    BuildNumberedGroupsOf(*Tree, BoxStyle::WithBoxes, data.Groups());
  else if (data.Set == DataSet::NumberedList)
    BuildNumberedListOf(*Tree, BoxStyle::WithBoxes, data.Items);
}

void Floor::Clear() { Tree->Clear(); }

void Floor::LayOut() { Tree->Layout(); }

// Nothing happens when the group is so already, as on the views.
void Floor::SetExpanded(int group, bool expanded) {
  TOptNode* node = Tree->Roots.ChildAt(group);
  if (node == nullptr || (node->Expanded != 0) == expanded) return;
  node->Expanded = expanded ? 1 : 0;
  Tree->Renumber();
  Tree->ComputeMaxWidth();
  Tree->CountLines();
  Tree->TopNode = Tree->NodeAtLine(Tree->TopLine);
}

void Floor::ToggleExpanded(int group) {
  const TOptNode* node = Tree->Roots.ChildAt(group);
  if (node == nullptr) return;
  SetExpanded(group, node->Expanded == 0);
  PaintView();
}

void Floor::ToggleBox(int line) {
  TOptNode* node = Tree->NodeAtLine(static_cast<int16_t>(Tree->TopLine + line));
  if (node == nullptr) return;
  Tree->SetChecked(node, node->Checked == 0 ? 1 : 0, 1);
  Tree->ForEachChanged(&TOptTree::NotifyChanged);
}

void Floor::ScrollBy(int lines) {
  const auto top = static_cast<int16_t>(Tree->TopLine + lines);
  Tree->TopNode = Tree->NodeAtLine(top);
  Tree->TopLine = top;
}

void Floor::ScrollToTop() {
  Tree->TopLine = 0;
  Tree->TopNode = Tree->FirstVisible();
}

void Floor::PaintView() {
  QtPaintSurface surface(Pixels, QRegion(Pixels.rect()));
  TDC dc(&surface);
  TRect all{0, 0, Pixels.width(), Pixels.height()};
  Tree->Paint(dc, true, all);
}

void Floor::PaintLine(int lineInView) {
  const TOptNode* node = Tree->NodeAtLine(static_cast<int16_t>(Tree->TopLine + lineInView));
  if (node == nullptr) return;
  QtPaintSurface surface(Pixels, QRegion(Pixels.rect()));
  TDC dc(&surface);
  Tree->PaintNode(dc, node);
}

int Floor::LinesInView() const {
  return Tree->LineHeight > 0 ? Tree->Attr.H / Tree->LineHeight : 0;
}
