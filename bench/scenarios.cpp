#include "bench/scenarios.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <stdexcept>

#include "bench/heap_in_use.h"
#include "bench/qt_input.h"

namespace {

constexpr int GroupCount = 10;

// Prepare brings the view into the state the operation starts from and finds
// where a click goes; Act is the operation, the only part measured.
struct Scenario {
  std::string Id;
  std::string Title;
  DataSet Data;
  bool Reopens;  // the operation is the opening itself
  std::function<ClickTarget(BenchView&)> Prepare;
  // False when it did not do its work.
  std::function<bool(BenchView&, const ClickTarget&)> Act;
};

void ExpandAll(BenchView& view, bool expanded) {
  for (int g = 0; g < GroupCount; ++g) view.SetGroupExpanded(g, expanded);
}

ClickTarget Closed(BenchView& view) {
  view.Close();
  return {};
}

ClickTarget AtTop(BenchView& view) {
  view.ScrollToTop();
  return {};
}

ClickTarget CollapsedAtTop(BenchView& view) {
  ExpandAll(view, false);
  return AtTop(view);
}

ClickTarget ExpandedAtTop(BenchView& view) {
  ExpandAll(view, true);
  return AtTop(view);
}

// The view at the top, aiming at the box of a line.
auto BoxAt(bool expanded, int line) {
  return [expanded, line](BenchView& view) {
    if (expanded) ExpandAll(view, true);
    view.ScrollToTop();
    return view.BoxTarget(line);
  };
}

auto BarAt(ScrollPart part) {
  return [part](BenchView& view) {
    ExpandedAtTop(view);
    return view.ScrollBarTarget(part);
  };
}

bool Click(BenchView&, const ClickTarget& target) { return ClickOn(target); }

auto Doing(void (*action)(BenchView&)) {
  return [action](BenchView& view, const ClickTarget&) {
    action(view);
    return true;
  };
}

auto Opening(DataSet data) {
  return [data](BenchView& view, const ClickTarget&) {
    view.Open(data);
    return true;
  };
}

std::vector<Scenario> Scenarios() {
  return {
      {"open_groups", "Open 10 x 1000 groups: build, lay out, first paint", DataSet::NumberedGroups,
       true, Closed, Opening(DataSet::NumberedGroups)},
      {"open_list", "Open 10,000-item list: build, lay out, first paint", DataSet::NumberedList,
       true, Closed, Opening(DataSet::NumberedList)},
      {"expand", "Expand the 10 groups one by one, each painted", DataSet::NumberedGroups, false,
       CollapsedAtTop, Doing([](BenchView& view) { ExpandAll(view, true); })},
      {"collapse", "Collapse the 10 groups one by one, each painted", DataSet::NumberedGroups,
       false, ExpandedAtTop, Doing([](BenchView& view) { ExpandAll(view, false); })},
      {"group_click", "Click on the first group's box, all expanded", DataSet::NumberedGroups,
       false, BoxAt(true, 0), Click},
      {"item_click_tree", "Click on an item's box in the groups, all expanded",
       DataSet::NumberedGroups, false, BoxAt(true, 2), Click},
      {"item_click_list", "Click on an item's box in the list", DataSet::NumberedList, false,
       BoxAt(false, 2), Click},
      {"line_down", "Scroll bar: one line down, all expanded", DataSet::NumberedGroups, false,
       BarAt(ScrollPart::LineDown), Click},
      {"page_down", "Scroll bar: one page down, all expanded", DataSet::NumberedGroups, false,
       BarAt(ScrollPart::PageDown), Click},
      {"full_repaint", "Full repaint of the client area, all expanded", DataSet::NumberedGroups,
       false, ExpandedAtTop, Doing([](BenchView& view) { view.RepaintAll(); })},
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
    const ClickTarget target = scenario.Prepare(view);
    if (view.IsOpen()) view.TakePaintCount();
    const auto start = std::chrono::steady_clock::now();
    const bool worked = scenario.Act(view, target);
    const auto end = std::chrono::steady_clock::now();
    // A run that measured nothing it claims to measure must not give a number.
    if (!worked || view.TakePaintCount() == 0)
      throw std::runtime_error(scenario.Id + ": " +
                               (worked ? "nothing was painted" : "the operation had no effect"));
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
    perNode = (static_cast<double>(full) - static_cast<double>(empty)) / view.NodeCount();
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
