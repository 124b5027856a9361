#include "bench/scenarios.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/heap_in_use.h"

namespace {

constexpr int GroupCount = 10;

struct Scenario {
  std::string Id;
  std::string Title;
  DataSet Data;
  bool Reopens;                             // the operation is the opening itself
  std::function<void(BenchView&)> Prepare;  // before each timed run, not timed
  std::function<bool(BenchView&)> Act;      // timed; false when it did not do its work
};

void ExpandAll(BenchView& view, bool expanded) {
  for (int g = 0; g < GroupCount; ++g) view.SetGroupExpanded(g, expanded);
}

void ShowAllExpanded(BenchView& view) {
  ExpandAll(view, true);
  view.ScrollToTop();
}

std::vector<Scenario> Scenarios() {
  const auto opening = [](DataSet data) {
    return [data](BenchView& view) {
      view.Open(data);
      return true;
    };
  };
  const auto close = [](BenchView& view) { view.Close(); };
  const auto done = [](auto action) {
    return [action](BenchView& view) {
      action(view);
      return true;
    };
  };
  const auto clickBox = [](int line) {
    return [line](BenchView& view) { return view.ClickBox(line); };
  };
  const auto scroll = [](ScrollPart part) {
    return [part](BenchView& view) {
      view.ClickScrollBar(part);
      return true;
    };
  };
  const auto collapsedAtTop = [](BenchView& view) {
    ExpandAll(view, false);
    view.ScrollToTop();
  };
  const auto atTop = [](BenchView& view) { view.ScrollToTop(); };
  return {
      {"open_groups", "Open 10 x 1000 groups: build, lay out, first paint", DataSet::NumberedGroups,
       true, close, opening(DataSet::NumberedGroups)},
      {"open_list", "Open 10,000-item list: build, lay out, first paint", DataSet::NumberedList,
       true, close, opening(DataSet::NumberedList)},
      {"expand", "Expand the 10 groups one by one, each painted", DataSet::NumberedGroups, false,
       collapsedAtTop, done([](BenchView& view) { ExpandAll(view, true); })},
      {"collapse", "Collapse the 10 groups one by one, each painted", DataSet::NumberedGroups,
       false, ShowAllExpanded, done([](BenchView& view) { ExpandAll(view, false); })},
      {"group_click", "Click on the first group's box, all expanded", DataSet::NumberedGroups,
       false, ShowAllExpanded, clickBox(0)},
      {"item_click_tree", "Click on an item's box in the groups, all expanded",
       DataSet::NumberedGroups, false, ShowAllExpanded, clickBox(2)},
      {"item_click_list", "Click on an item's box in the list", DataSet::NumberedList, false, atTop,
       clickBox(2)},
      {"line_down", "Scroll bar: one line down, all expanded", DataSet::NumberedGroups, false,
       ShowAllExpanded, scroll(ScrollPart::LineDown)},
      {"page_down", "Scroll bar: one page down, all expanded", DataSet::NumberedGroups, false,
       ShowAllExpanded, scroll(ScrollPart::PageDown)},
      {"full_repaint", "Full repaint of the client area, all expanded", DataSet::NumberedGroups,
       false, ShowAllExpanded, done([](BenchView& view) { view.RepaintAll(); })},
  };
}

struct HeapScenario {
  std::string Id;
  std::string Title;
  DataSet Data;
};

std::vector<HeapScenario> HeapScenarios() {
  return {{"heap_groups", "Heap per node, 10 x 1000 groups (bytes)", DataSet::NumberedGroups},
          {"heap_list", "Heap per node, 10,000-item list (bytes)", DataSet::NumberedList}};
}

void Reopen(BenchView& view, DataSet data) {
  view.Close();
  view.Open(data);
}

void RunTimed(benchmark::State& state, BenchView& view, const Scenario& scenario) {
  if (!scenario.Reopens) Reopen(view, scenario.Data);
  for (auto _ : state) {
    scenario.Prepare(view);
    if (view.IsOpen()) view.TakePaintCount();
    const auto start = std::chrono::steady_clock::now();
    const bool worked = scenario.Act(view);
    const auto end = std::chrono::steady_clock::now();
    if (!worked || view.TakePaintCount() == 0) {
      state.SkipWithError(worked ? "nothing was painted" : "the operation had no effect");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  view.Close();
}

// What the nodes add to an open view, against the same view opened empty.
void RunHeap(benchmark::State& state, BenchView& view, DataSet data) {
  double perNode = 0;
  for (auto _ : state) {
    Reopen(view, DataSet::Empty);
    const size_t empty = HeapInUse();
    Reopen(view, data);
    const size_t full = HeapInUse();
    perNode = static_cast<double>(full - empty) / view.NodeCount();
    view.Close();
  }
  state.counters["bytes_per_node"] = perNode;
}

}  // namespace

void RegisterScenarios(BenchView& control, BenchView& peer) {
  const std::pair<const char*, BenchView*> sides[] = {{"control", &control}, {"peer", &peer}};
  for (const Scenario& scenario : Scenarios())
    for (const auto& [side, view] : sides)
      benchmark::RegisterBenchmark(
          (scenario.Id + "/" + side).c_str(),
          [view = view, scenario](benchmark::State& state) { RunTimed(state, *view, scenario); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  for (const HeapScenario& scenario : HeapScenarios())
    for (const auto& [side, view] : sides)
      benchmark::RegisterBenchmark((scenario.Id + "/" + side).c_str(),
                                   [view = view, data = scenario.Data](benchmark::State& state) {
                                     RunHeap(state, *view, data);
                                   })
          ->Iterations(1);
}

std::vector<RowTitle> ScenarioRows() {
  std::vector<RowTitle> rows;
  for (const Scenario& scenario : Scenarios()) rows.push_back({scenario.Id, scenario.Title, false});
  for (const HeapScenario& scenario : HeapScenarios())
    rows.push_back({scenario.Id, scenario.Title, true});
  return rows;
}
