#pragma once
// The option tree as the capacity variants of the test dialogs hold it: a
// TMyOptTree in the "dlgtest" dialog, created over its placeholder control
// and showing the selected node's description in control 102, with the
// numbered groups as the option tree dialog builds them (leaf markers, the
// whole area repainted after a click) and the numbered list as the option
// list dialog builds it (no markers, changed lines repainted one by one).
// The dialog stays from one opening to the next, as the peer's does; the
// placeholder the tree replaces is a hidden one, so that replacing it
// repaints nothing of the dialog.

#include <QRect>
#include <memory>

#include "bench/bench_view.h"
#include "bench/floor.h"
#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/qt_window_system.h"

class ControlView final : public BenchView {
 public:
  explicit ControlView(QtWindowSystem& system);
  ~ControlView() override;

  void Open(DataShape data) override;
  void Close() override;
  bool IsOpen() const override { return Tree != nullptr; }
  int NodeCount() const override;

  void SetGroupExpanded(int group, bool expanded) override;
  ClickTarget BoxTarget(int lineInView) override;
  ClickTarget ScrollBarTarget(ScrollPart part) override;
  void ScrollToTop() override;
  void RepaintAll() override;

  int TakePaintCount() override;

  // Where the tree's window, open on a data set, puts its lines and its
  // vertical bar: for the floor to paint the same pixels.
  ViewGeometry Geometry();

 private:
  class CountingTree;

  void PlaceHiddenPlaceholder();

  QtWindowSystem& System;
  std::unique_ptr<TDialog> Dialog;
  QRect Place;                   // the placeholder's, in the dialog's client area
  CountingTree* Tree = nullptr;  // a child window object of Dialog
};
