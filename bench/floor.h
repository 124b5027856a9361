#pragma once
// The least work that gives an operation's observable calls and pixels,
// done by the control's own code on a tree without a window: building the
// nodes, the walks over the visible lines that the layout requires, the
// check-state rules with a hook call for each visible changed node in line
// order, and painting into plain pixels kept as the window keeps them. What
// the control spends beyond this is the window system's: windows, events,
// invalidation and showing the pixels.

#include <QImage>
#include <QScrollBar>
#include <memory>

#include "bench/bench_view.h"
#include "platform/geometry.h"
#include "platform/qt/windows/window_screen.h"

class TOptTree;
class TOptNode;

// Where the control's window puts its lines and its vertical bar.
struct ViewGeometry {
  TSize Outer;  // the window's size, from which the lines in view follow
  QSize Client;
  QSize VerticalBar;
};

class Floor {
 public:
  explicit Floor(const ViewGeometry& view);
  ~Floor();

  // Allocates and constructs the nodes of the data set.
  void Build(DataShape data);
  // Deletes them again.
  void Clear();
  // The walks of a freshly built tree: numbering, widest line, line count.
  void LayOut();
  // A group expanded or collapsed with the walks it requires, nothing painted;
  // nothing happens when it is so already.
  void SetExpanded(int group, bool expanded);
  // The same and one view of lines painted, as after a click on its button.
  void ToggleExpanded(int group);
  // A box's check-state rules, then the hook for each changed node, found
  // where a click on one box can change them: its ancestors, itself and its
  // visible descendants.
  void ToggleBox(int line);
  // Finds the node that a scroll by lines brings to the top.
  void ScrollBy(int lines);
  void ScrollToTop();
  // The floor reports a click's changes itself, from the clicked node, so
  // the tree's list of marked nodes is emptied here, outside the timing, as
  // the control's own report empties it after every click.
  void ForgetReportedChanges();
  // The kept pixels moved up by one line, the strip uncovered at the bottom
  // erased and painted with every line of the view clipped to it.
  void ScrollPixelsOneLine();
  // The vertical bar's thumb moved to the top line, painted where it moved.
  void MoveThumb();

  // One view of lines from the top line on.
  void PaintView();
  // The line of the view's line index.
  void PaintLine(int lineInView);
  int LinesInView() const;

 private:
  void PaintClipped(const QRegion& region);

  std::unique_ptr<TOptTree> Tree;
  WindowScreen Screen;
  QScrollBar Bar;  // never shown: the style's thumb geometry at the window's size
  QImage BarPixels;
  QRect Thumb;
};
