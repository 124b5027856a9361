/*
 * Times single steps of a tree view and measures the heap an opened one holds. Each timer makes a
 * fresh side, does the preparation off the clock, then runs its one step; apart from the model
 * build, the time includes the paint that follows. Steps that need an opened view start from
 * Opened. SecondsOf maps an operation to its timer for a given side.
 */
#include "widget_scenarios.h"

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <memory>

#include "bench/heap_in_use.h"
#include "bench_trees.h"
#include "widget_sides.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A view opened, painted and settled, for a step timed after the open.
template <class Side>
std::unique_ptr<Side> Opened(int groups) {
  // The side holds a widget and a model, which Qt lets nobody copy or move, so it is handed on by
  // pointer.
  auto side = std::make_unique<Side>();
  side->build(groups);
  side->open();
  PaintNow(side->view);
  // The scroll bar that the open shows makes the window lay itself out
  // again after that paint, and the layout asks for another paint of the
  // whole window: on both sides it would land in the step timed next.
  PaintNow(side->view);
  return side;
}

template <class Side>
QModelIndex FirstFolder(const Side& side) {
  // Goes down by first rows: the root, its first group, that group's first child. The root must
  // have a group, since an invalid parent stands for the top level in Qt's models.
  return side.model.index(0, 0, side.model.index(0, 0, side.root()));
}

template <class Side>
double TimeBuild(int groups) {
  // The side's constructor shows and settles the window, so it runs before the clock starts.
  Side side;
  const Clock::time_point start = Clock::now();
  side.build(groups);
  return Since(start);
}

template <class Side>
double TimeOpen(int groups) {
  Side side;
  side.build(groups);
  const Clock::time_point start = Clock::now();
  side.open();
  PaintNow(side.view);
  return Since(start);
}

template <class Side>
double TimeExpandAll(int groups) {
  const std::unique_ptr<Side> side = Opened<Side>(groups);
  const Clock::time_point start = Clock::now();
  side->expandAll();
  PaintNow(side->view);
  return Since(start);
}

template <class Side>
double TimeCheckRoot(int groups) {
  const std::unique_ptr<Side> side = Opened<Side>(groups);
  const Clock::time_point start = Clock::now();
  side->check(side->root());
  PaintNow(side->view);
  return Since(start);
}

template <class Side>
double TimePageDown(int groups) {
  const std::unique_ptr<Side> side = Opened<Side>(groups);
  side->view.setFocus();
  side->view.setCurrentIndex(side->root());
  // The new focus and current row ask for paints of their own; painting here keeps them out of the
  // timed step.
  PaintNow(side->view);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  const Clock::time_point start = Clock::now();
  // sendEvent calls the handler before it returns, so the paint that follows already shows the
  // move; a posted event would still wait in the queue.
  QApplication::sendEvent(&side->view, &key);
  PaintNow(side->view);
  return Since(start);
}

template <class Side>
double TimeToggleLeaf(int groups) {
  const std::unique_ptr<Side> side = Opened<Side>(groups);
  const QModelIndex file = side->model.index(0, 0, FirstFolder(*side));
  const Clock::time_point start = Clock::now();
  side->toggle(file);
  PaintNow(side->view);
  return Since(start);
}

}  // namespace

const char* NameOf(WidgetOperation operation) {
  switch (operation) {
    case WidgetOperation::Build: return "build the model";
    case WidgetOperation::Open: return "open (model set, first paint)";
    case WidgetOperation::ExpandAll: return "expand all";
    case WidgetOperation::CheckRoot: return "check the root, repaint";
    case WidgetOperation::PageDown: return "one page down";
    // With no default, a compiler that checks enum switches can point out an enumerator without a
    // case.
    case WidgetOperation::ToggleLeaf: break;
  }
  return "toggle a leaf, repaint";
}

template <class Side>
double SecondsOf(WidgetOperation operation, int groups) {
  switch (operation) {
    case WidgetOperation::Build: return TimeBuild<Side>(groups);
    case WidgetOperation::Open: return TimeOpen<Side>(groups);
    case WidgetOperation::ExpandAll: return TimeExpandAll<Side>(groups);
    case WidgetOperation::CheckRoot: return TimeCheckRoot<Side>(groups);
    case WidgetOperation::PageDown: return TimePageDown<Side>(groups);
    case WidgetOperation::ToggleLeaf: break;
  }
  return TimeToggleLeaf<Side>(groups);
}

// FloorSide has no expandAll, check or toggle, so SecondsOf could not be instantiated for it;
// TimeOpen needs only build, open and the view.
double SecondsToOpenFloor(int groups) { return TimeOpen<FloorSide>(groups); }

template <class Side>
std::size_t BytesHeld(int groups) {
  // Taken before the side exists, so the difference covers the window as well as the model.
  const std::size_t before = HeapInUse();
  const std::unique_ptr<Side> side = Opened<Side>(groups);
  const std::size_t after = HeapInUse();
  // The sizes are unsigned: 500 before and 480 after would wrap to a huge number, so a shrunken
  // heap counts as 0.
  return after > before ? after - before : 0;
}

// The template bodies are visible only in this source file, so another side needs its own lines
// here or its callers fail to link.
template double SecondsOf<OptionTreeSide>(WidgetOperation, int);
template double SecondsOf<PeerSide>(WidgetOperation, int);
template std::size_t BytesHeld<OptionTreeSide>(int);
template std::size_t BytesHeld<PeerSide>(int);
