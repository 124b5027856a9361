#pragma once
// The option tree as the capacity variants of the test dialogs hold it: in
// the "dlgtest" dialog, created over its placeholder control, with the
// numbered groups as the option tree dialog builds them (leaf markers, the
// whole area repainted after a click) and the numbered list as the option
// list dialog builds it (no markers, changed lines repainted one by one).

#include <memory>

#include "bench/bench_view.h"
#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/qt_window_system.h"

class ControlView final : public BenchView {
 public:
  explicit ControlView(QtWindowSystem& system);
  ~ControlView() override;

  void Open(DataSet data) override;
  void Close() override;
  bool IsOpen() const override { return Tree != nullptr; }
  int NodeCount() const override;

  void SetGroupExpanded(int group, bool expanded) override;
  ClickTarget BoxTarget(int lineInView) override;
  ClickTarget ScrollBarTarget(ScrollPart part) override;
  void ScrollToTop() override;
  void RepaintAll() override;

  int TakePaintCount() override;

 private:
  class CountingTree;

  QtWindowSystem& System;
  // A new one for every opening, as the tree replaces its placeholder.
  std::unique_ptr<TDialog> Dialog;
  CountingTree* Tree = nullptr;  // a child window object of Dialog
};
