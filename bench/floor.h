#pragma once
// The work that an operation's rules cannot avoid, done by the control's own
// code on a tree without a window: building the nodes, the required walks
// over the visible lines with their measuring, the check-state rules, and
// painting lines into plain pixels. What the control spends beyond this is
// the window system's: windows, events, invalidation and showing the pixels.

#include <QImage>
#include <memory>

#include "bench/bench_view.h"
#include "platform/geometry.h"

class TOptTree;
class TOptNode;

class Floor {
 public:
  // The view's outer size, as the control's window has it.
  explicit Floor(TSize view);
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
  // A box's check-state rules and the walk that reports the changed nodes.
  void ToggleBox(int line);
  // Finds the node that a scroll by lines brings to the top.
  void ScrollBy(int lines);
  void ScrollToTop();

  // One view of lines from the top line on.
  void PaintView();
  // The line of the view's line index.
  void PaintLine(int lineInView);
  int LinesInView() const;

 private:
  std::unique_ptr<TOptTree> Tree;
  QImage Pixels;
};
