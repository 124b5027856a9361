#pragma once
// One side of the comparison: the capacity data shown on a real window of
// the option tree's size and driven the way a user drives it. Every call
// returns only after what it changed has been painted.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

enum class DataSet { Empty, NumberedGroups, NumberedList };

// A data set at a size: the numbered items, in groups of a thousand or side by side.
struct DataShape {
  static constexpr int GroupSize = 1000;

  DataSet Set = DataSet::Empty;
  int Items = 0;

  int Groups() const { return Set == DataSet::NumberedGroups ? Items / GroupSize : 0; }
};
enum class ScrollPart { LineDown, PageDown };

// Where a click goes, found before the click so that finding it is not
// measured; State, where given, reads what the click should change.
struct ClickTarget {
  QPointer<QWidget> Widget;
  QPoint At;
  std::function<int()> State;
};

class BenchView {
 public:
  virtual ~BenchView() = default;

  // Builds the data, lays it out, shows it and paints it the first time.
  virtual void Open(DataShape data) = 0;
  // Takes down what Open made, leaving the dialog as it was before; a closed
  // view may be opened again.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Nodes (items) the open data set holds.
  virtual int NodeCount() const = 0;

  // Expands or collapses one top-level group; nothing happens when it is so already.
  virtual void SetGroupExpanded(int group, bool expanded) = 0;
  // The check box of a line of the view (0: the top line); no widget when
  // there is no such line.
  virtual ClickTarget BoxTarget(int lineInView) = 0;
  // A part of the vertical scroll bar.
  virtual ClickTarget ScrollBarTarget(ScrollPart part) = 0;
  virtual void ScrollToTop() = 0;
  virtual void RepaintAll() = 0;

  // Paints of the lines' area since the last call.
  virtual int TakePaintCount() = 0;
};
