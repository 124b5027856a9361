#pragma once
// Qt's own item views doing the option tree's work: a QTreeWidget with
// uniform row heights and auto-tristate check boxes for the numbered groups,
// a QListWidget with uniform item sizes for the numbered list. Each item
// holds what a node holds: its label, its check state and its description,
// which a first opening of each checks against the control's data sets.
// Rows are as high as the control's lines, and the scroll bars plain.
// The views stand in the "dlgtest" dialog where the option tree stands, with
// its size and its label font, and a press on an item shows the item's
// description in the dialog's control 102, as the option tree's dialogs do.

#include <QAbstractItemView>
#include <QStyle>
#include <QWidget>
#include <memory>

#include "bench/bench_view.h"
#include "platform/dialogs/dialog.h"
#include "platform/qt/windows/qt_window_system.h"

class TOptTree;

class PeerView final : public BenchView {
 public:
  explicit PeerView(QtWindowSystem& system);
  ~PeerView() override;

  void Open(DataShape data) override;
  void Close() override;
  bool IsOpen() const override { return View != nullptr; }
  int NodeCount() const override;

  void SetGroupExpanded(int group, bool expanded) override;
  ClickTarget BoxTarget(int lineInView) override;
  ClickTarget ScrollBarTarget(ScrollPart part) override;
  void ScrollToTop() override;
  void RepaintAll() override;

  int TakePaintCount() override;

 private:
  class PaintCounter;
  class PressSelects;

  // Throws std::logic_error when the items and the nodes differ.
  void ExpectSameDataAsControl();
  // Makes the new view this one's, with the control's place and font.
  void Adopt(QAbstractItemView* view);
  void OpenTree(DataShape data);
  void OpenList(DataShape data);
  void ShowDescription(const QModelIndex& index);

  QtWindowSystem& System;
  std::unique_ptr<TDialog> Dialog;
  QRect Place;                        // the placeholder's, which the views replace
  QAbstractItemView* View = nullptr;  // a child widget of the dialog
  std::unique_ptr<PaintCounter> Counter;
  std::unique_ptr<PressSelects> Presses;
  std::unique_ptr<QStyle> PlainBars;    // the scroll bars' style
  std::unique_ptr<TOptTree> LabelFont;  // a control without window or nodes, for its font
};
