#include "bench/accessibility_answers.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <memory>

#include "app/data_sets/data_sets.h"
#include "app/dialogs/my_opt_tree.h"
#include "bench/test_dialog.h"
#include "platform/qt/windows/qt_window_widgets.h"

namespace {

constexpr int TreeId = 7;

// The option tree dialog's capacity variant with every group expanded:
// 10,010 lines.
class ExpandedCapacityDialog {
 public:
  explicit ExpandedCapacityDialog(QtWindowSystem& system)
      : Dialog(ShowTestDialog(system, "accessibility")) {
    Tree = new TMyOptTree(Dialog.get(), 1, 0);
    BuildNumberedGroups(*Tree, BoxStyle::WithBoxes);
    for (TOptNode* group = Tree->Roots.First(); group != nullptr; group = group->Next)
      group->Expanded = 1;
    Tree->Layout();
    Tree->CreateOver(TreeId, PlaceholderId);
    Tree->UpdateWindow();
    Lines = QAccessible::queryAccessibleInterface(WindowWidget(system, Tree->HWindow));
  }
  ~ExpandedCapacityDialog() { Tree->Clear(); }
  ExpandedCapacityDialog(const ExpandedCapacityDialog&) = delete;
  ExpandedCapacityDialog& operator=(const ExpandedCapacityDialog&) = delete;

  // What a reader asks of a line it arrives at: name, description, states, actions.
  void Answer(int line) const {
    QAccessibleInterface* item = Lines->child(line);
    benchmark::DoNotOptimize(item->text(QAccessible::Name));
    benchmark::DoNotOptimize(item->text(QAccessible::Description));
    benchmark::DoNotOptimize(item->state());
    benchmark::DoNotOptimize(item->actionInterface()->actionNames());
  }
  int LineCount() const { return Lines->childCount(); }
  // Collapses and expands the first group: the lines are numbered anew.
  void RenumberLines() const {
    Tree->ToggleExpand(Tree->Roots.First());
    Tree->ToggleExpand(Tree->Roots.First());
  }

 private:
  std::unique_ptr<TDialog> Dialog;
  TMyOptTree* Tree = nullptr;  // a child window object of Dialog
  QAccessibleInterface* Lines = nullptr;
};

// Sixteen neighbouring lines from the first, in turn, as a reader moves line by line.
void AnswerLines(benchmark::State& state, QtWindowSystem& system, bool nearTheEnd) {
  const ExpandedCapacityDialog dialog(system);
  const int count = dialog.LineCount();
  if (count != 10010) state.SkipWithError("the dialog does not show 10,010 lines");
  const int first = nearTheEnd ? count - 16 : 0;
  int step = 0;
  for (auto _ : state) {
    dialog.Answer(first + step);
    step = (step + 1) % 16;
  }
  state.SetLabel(std::to_string(count) + " lines");
}

// The first answer after the lines changed lists them again, once.
void FirstAnswerAfterRenumbering(benchmark::State& state, QtWindowSystem& system) {
  const ExpandedCapacityDialog dialog(system);
  const int last = dialog.LineCount() - 1;
  for (auto _ : state) {
    state.PauseTiming();
    dialog.RenumberLines();
    state.ResumeTiming();
    dialog.Answer(last);
  }
}

}  // namespace

void RegisterAccessibilityAnswers(QtWindowSystem& system) {
  benchmark::RegisterBenchmark("accessibility/answer for a line near the top",
                               [&system](benchmark::State& s) { AnswerLines(s, system, false); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("accessibility/answer for a line near the end",
                               [&system](benchmark::State& s) { AnswerLines(s, system, true); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(
      "accessibility/first answer after expanding",
      [&system](benchmark::State& s) { FirstAnswerAfterRenumbering(s, system); })
      ->Unit(benchmark::kMicrosecond);
}
