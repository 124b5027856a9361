/*
 * Performs the tree's operations directly on a TOptTree without a window, with the lines painted
 * into Screen and the scroll bar into BarPixels. Build comes first, then LayOut, because the later
 * steps rely on line numbers and the line count. Changing state and painting are separate steps,
 * so that each can be run alone; only ToggleExpanded does both. TopLine links them: the scrolling
 * methods set it, and painting and MoveThumb start from it.
 */
#include "bench/floor.h"

#include <QPainter>
#include <QRegion>

#include "app/data_sets/data_sets.h"
#include "optiontree/opt_tree.h"
#include "platform/dc.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/scroll_bar_face.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/qt/windows/scroll_bar_parts.h"

namespace {

// The ancestors first: line order.
void NotifyChangedAncestors(TOptTree& tree, TOptNode* node) {
  if (node == nullptr) return;
  NotifyChangedAncestors(tree, node->Parent);
  if (node->Changed != 0) tree.NotifyChanged(node);
}

// Reports a node before its children, which gives line order, and stops at a collapsed node, so
// changed nodes hidden below it are not reported.
void NotifyChangedBranch(TOptTree& tree, TOptNode* node) {
  if (node->Changed != 0) tree.NotifyChanged(node);
  if (node->Expanded == 0) return;
  for (TOptNode* child = node->Children.First(); child != nullptr; child = child->Next)
    NotifyChangedBranch(tree, child);
}

}  // namespace

Floor::Floor(const ViewGeometry& view)
    : Tree(std::make_unique<TOptTree>(nullptr, 0, 0)),
      Screen(view.Client),
      Bar(Qt::Vertical),
      BarPixels(view.VerticalBar, QImage::Format_RGB32) {
  // With no window to take a size from, the outer size is entered by hand; LinesInView divides
  // this height.
  Tree->Attr.W = view.Outer.cx;
  Tree->Attr.H = view.Outer.cy;
  Tree->InitRoots();
  Bar.resize(view.VerticalBar);
  Bar.setPageStep(0);  // as the window's bars have it
  // Takes what is invalid at the start and drops it, so that ScrollPixelsOneLine later gets only
  // the strip its own scroll uncovers.
  Screen.TakeInvalid(SystemColor(COLOR_WINDOW));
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

void Floor::LayOut() {
  Tree->Layout();
  Bar.setRange(0, Tree->LineCount);
}

// Nothing happens when the group is so already, as on the views.
void Floor::SetExpanded(int group, bool expanded) {
  TOptNode* node = Tree->Roots.ChildAt(group);
  if (node == nullptr || (node->Expanded != 0) == expanded) return;
  node->Expanded = expanded ? 1 : 0;
  Tree->Renumber();
  Tree->ComputeMaxWidth();
  Tree->CountLines();
  Tree->TopNode = Tree->NodeAtLine(Tree->TopLine);
  Bar.setRange(0, Tree->LineCount);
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
  // Starts at the parent, since the branch walk below reports the node itself.
  NotifyChangedAncestors(*Tree, node->Parent);
  NotifyChangedBranch(*Tree, node);
}

// Moves neither pixels nor thumb, and does not limit the new top line; the caller must keep it
// within the tree.
void Floor::ScrollBy(int lines) {
  const auto top = static_cast<int16_t>(Tree->TopLine + lines);
  Tree->TopNode = Tree->NodeAtLine(top);
  Tree->TopLine = top;
}

void Floor::ScrollToTop() {
  Tree->TopLine = 0;
  Tree->TopNode = Tree->FirstVisible();
  Bar.setValue(0);
  // Records the thumb's place without painting it, as the starting point for the next MoveThumb.
  Thumb = ScrollBarPartRect(Bar, QStyle::SC_ScrollBarSlider);
}

void Floor::ForgetReportedChanges() { Tree->ForEachChanged(&TOptTree::NotifyChanged); }

void Floor::ScrollPixelsOneLine() {
  Screen.Scroll(0, -Tree->LineHeight);
  PaintClipped(Screen.TakeInvalid(SystemColor(COLOR_WINDOW)));
}

void Floor::MoveThumb() {
  Bar.setValue(Tree->TopLine);
  const QRect thumb = ScrollBarPartRect(Bar, QStyle::SC_ScrollBarSlider);
  // In a long tree one line is often less than a pixel of thumb travel, and then there is nothing
  // to paint.
  if (thumb == Thumb) return;
  QPainter painter(&BarPixels);
  // Covers the old place as well as the new one, or the old thumb would remain in the image.
  painter.setClipRegion(QRegion(Thumb) | thumb);
  PaintScrollBarFace(painter, ScrollBarOption(Bar), Bar);
  Thumb = thumb;
}

void Floor::PaintView() { PaintClipped(QRegion(Screen.Bounds())); }

void Floor::PaintClipped(const QRegion& region) {
  QtPaintSurface surface(Screen.Pixels(), region);
  TDC dc(&surface);
  // The rectangle is always the whole view; the surface's region alone limits what changes.
  TRect all{0, 0, Screen.Bounds().width(), Screen.Bounds().height()};
  Tree->Paint(dc, false, all);
}

void Floor::PaintLine(int lineInView) {
  const TOptNode* node = Tree->NodeAtLine(static_cast<int16_t>(Tree->TopLine + lineInView));
  if (node == nullptr) return;
  QtPaintSurface surface(Screen.Pixels(), QRegion(Screen.Bounds()));
  TDC dc(&surface);
  Tree->PaintNode(dc, node);
}

int Floor::LinesInView() const {
  // Counts whole lines only: a height of 107 with lines of 16 gives 6. The test avoids dividing by
  // a line height of zero.
  return Tree->LineHeight > 0 ? Tree->Attr.H / Tree->LineHeight : 0;
}
