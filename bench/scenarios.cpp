/*
 * Defines the measured operations as a table of small functions and registers them with Google
 * Benchmark for two views and the floor. In a timed run a preparation step restores the starting
 * state, the clock runs around the action alone, and the time is handed to the library. RunTimed
 * also throws when the action painted nothing, left its target's state unchanged or left a paint
 * pending; RunFloor only times. The runs share the same views and floor, so they close or clear
 * them when done.
 */
#include "bench/scenarios.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <stdexcept>

#include "bench/floor.h"
#include "bench/heap_in_use.h"
#include "bench/qt_input.h"

namespace {

// Prepare brings a side into the state the operation starts from (and for a
// view finds where a click goes); Act is the operation, the only part measured.
struct Scenario {
  // Becomes the first part of the benchmark's name and, through ScenarioRows, the key by which
  // RatioTable finds the row's numbers.
  std::string Id;
  std::string Title;
  std::string Short;
  DataSet Set;
  bool Reopens;  // the operation is the opening itself
  std::function<ClickTarget(BenchView&, DataShape)> Prepare;
  std::function<void(BenchView&, DataShape, const ClickTarget&)> Act;
  std::function<void(Floor&, DataShape)> FloorPrepare;
  std::function<void(Floor&, DataShape)> FloorAct;
};

void ExpandAll(BenchView& view, DataShape data, bool expanded) {
  for (int g = 0; g < data.Groups(); ++g) view.SetGroupExpanded(g, expanded);
}

// Unlike the overload for a view, this also scrolls to the top, so it is a complete preparation by
// itself.
void ExpandAll(Floor& floor, DataShape data, bool expanded) {
  for (int g = 0; g < data.Groups(); ++g) floor.SetExpanded(g, expanded);
  floor.ScrollToTop();
  floor.ForgetReportedChanges();
}

ClickTarget Closed(BenchView& view, DataShape) {
  view.Close();
  return {};
}

ClickTarget AtTop(BenchView& view, DataShape) {
  view.ScrollToTop();
  return {};
}

auto ExpandedAtTop(bool expanded) {
  return [expanded](BenchView& view, DataShape data) {
    ExpandAll(view, data, expanded);
    return AtTop(view, data);
  };
}

// The view at the top, aiming at the box of a line.
auto BoxAt(int line) {
  // Lines are counted with all groups expanded and the view at the top, so 0 is the first group
  // and 2 an item inside it. The point is looked up last, after the lines have their final places.
  return [line](BenchView& view, DataShape data) {
    ExpandAll(view, data, true);
    view.ScrollToTop();
    return view.BoxTarget(line);
  };
}

auto BarAt(ScrollPart part) {
  return [part](BenchView& view, DataShape data) {
    ExpandedAtTop(true)(view, data);
    return view.ScrollBarTarget(part);
  };
}

// ClickAt settles before it returns, so the paints the click causes fall inside the measured time.
void Click(BenchView&, DataShape, const ClickTarget& target) {
  if (!target.Widget) throw std::runtime_error("there is nothing to click on");
  ClickAt(target.Widget, target.At);
}

// Fits an action that needs no click target to the signature of Act; lambdas without captures
// convert to the pointer it takes.
auto Doing(void (*action)(BenchView&, DataShape)) {
  return [action](BenchView& view, DataShape data, const ClickTarget&) { action(view, data); };
}

void Opening(BenchView& view, DataShape data, const ClickTarget&) { view.Open(data); }

void FloorClosed(Floor& floor, DataShape) { floor.Clear(); }

void FloorOpening(Floor& floor, DataShape data) {
  floor.Build(data);
  floor.LayOut();
  floor.PaintView();
}

auto FloorExpandedAtTop(bool expanded) {
  return [expanded](Floor& floor, DataShape data) { ExpandAll(floor, data, expanded); };
}

// Serves expanding and collapsing alike: the preparation has set every group to the opposite
// state, so one toggle each gives the wanted one.
void FloorToggleEach(Floor& floor, DataShape data) {
  for (int g = 0; g < data.Groups(); ++g) floor.ToggleExpanded(g);
}

// A click on a box of the groups repaints the view, of the list its line.
auto FloorBoxAt(int line) {
  return [line](Floor& floor, DataShape data) {
    floor.ToggleBox(line);
    if (data.Set == DataSet::NumberedList)
      floor.PaintLine(line);
    else
      floor.PaintView();
  };
}

void FloorLineDown(Floor& floor, DataShape) {
  floor.ScrollBy(1);
  floor.ScrollPixelsOneLine();
  floor.MoveThumb();
}

void FloorPageDown(Floor& floor, DataShape) {
  floor.ScrollBy(floor.LinesInView());
  floor.PaintView();
  floor.MoveThumb();
}

void FloorRepaint(Floor& floor, DataShape) { floor.PaintView(); }

// The values follow the order of Scenario's fields. The order of the entries is both the order of
// registration and that of the table's rows.
std::vector<Scenario> Scenarios() {
  const auto groups = DataSet::NumberedGroups;
  const auto list = DataSet::NumberedList;
  return {
      {"open_groups", "Open 10 x 1000 groups: build, lay out, first paint", "Open the groups",
       groups, true, Closed, Opening, FloorClosed, FloorOpening},
      {"open_list", "Open 10,000-item list: build, lay out, first paint", "Open the list", list,
       true, Closed, Opening, FloorClosed, FloorOpening},
      {"expand", "Expand the 10 groups one by one, each painted", "Expand every group", groups,
       false, ExpandedAtTop(false),
       Doing([](BenchView& view, DataShape data) { ExpandAll(view, data, true); }),
       FloorExpandedAtTop(false), FloorToggleEach},
      {"collapse", "Collapse the 10 groups one by one, each painted", "Collapse every group",
       groups, false, ExpandedAtTop(true),
       Doing([](BenchView& view, DataShape data) { ExpandAll(view, data, false); }),
       FloorExpandedAtTop(true), FloorToggleEach},
      {"group_click", "Click on the first group's box, all expanded", "Group click, expanded",
       groups, false, BoxAt(0), Click, FloorExpandedAtTop(true), FloorBoxAt(0)},
      {"item_click_tree", "Click on an item's box in the groups, all expanded",
       "Item click, groups expanded", groups, false, BoxAt(2), Click, FloorExpandedAtTop(true),
       FloorBoxAt(2)},
      {"item_click_list", "Click on an item's box in the list", "Item click, list", list, false,
       BoxAt(2), Click, FloorExpandedAtTop(true), FloorBoxAt(2)},
      {"line_down", "Scroll bar: one line down, all expanded", "Line down, expanded", groups, false,
       BarAt(ScrollPart::LineDown), Click, FloorExpandedAtTop(true), FloorLineDown},
      {"page_down", "Scroll bar: one page down, all expanded", "Page down, expanded", groups, false,
       BarAt(ScrollPart::PageDown), Click, FloorExpandedAtTop(true), FloorPageDown},
      {"full_repaint", "Full repaint of the client area, all expanded", "Full repaint, expanded",
       groups, false, ExpandedAtTop(true),
       Doing([](BenchView& view, DataShape) { view.RepaintAll(); }), FloorExpandedAtTop(true),
       FloorRepaint},
  };
}

struct HeapScenario {
  std::string Id;
  std::string Title;
  DataSet Set;
};

std::vector<HeapScenario> HeapScenarios() {
  return {{"heap_groups", "Heap per node, 10 x 1000 groups (bytes)", DataSet::NumberedGroups},
          {"heap_list", "Heap per node, 10,000-item list (bytes)", DataSet::NumberedList}};
}

void Reopen(BenchView& view, DataShape data) {
  view.Close();
  view.Open(data);
}

using Clock = std::chrono::steady_clock;

void SetTime(benchmark::State& state, Clock::time_point start, Clock::time_point end) {
  state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// Name is the run's "<id>/<items>/<side>/<round>", for the messages.
void RunTimed(benchmark::State& state, BenchView& view, const Scenario& scenario, DataShape data,
              const std::string& name) {
  // For an opening, Prepare closes the view and Act opens it. For the other operations it is
  // opened once here, and Prepare brings it back to the starting state before each iteration.
  if (!scenario.Reopens) Reopen(view, data);
  // LatePaints runs the event loop for a while, so it is asked once per run and not on every
  // iteration.
  bool watchLatePaints = true;
  for (auto _ : state) {
    const ClickTarget target = scenario.Prepare(view, data);
    if (target.Widget) ActivateWindowOf(target.Widget);
    // Drops the paints of the preparation, so that the count taken after the action holds only its
    // own. Before an opening the view is closed, hence the test.
    if (view.IsOpen()) view.TakePaintCount();
    // The state is read outside the measured time: on the peer a group's
    // state is worked out from its children on every read.
    const int before = target.State ? target.State() : 0;
    const auto start = Clock::now();
    scenario.Act(view, data, target);
    const auto end = Clock::now();
    // Only a target with a state can show that the click took effect; for the others the paint
    // count must do.
    const bool worked = !target.State || target.State() != before;
    // A run that measured nothing it claims to measure must not give a number.
    if (!worked || view.TakePaintCount() == 0)
      throw std::runtime_error(name + ": " +
                               (worked ? "nothing was painted" : "the operation had no effect"));
    // Nor one that left work for later, outside the measured time.
    if (watchLatePaints) {
      const std::string late = LatePaints();
      if (!late.empty()) {
        std::string message = name;
        message += ": a paint was still pending after the operation: ";
        message += late;
        throw std::runtime_error(message);
      }
    }
    watchLatePaints = false;
    SetTime(state, start, end);
  }
  view.Close();
}

// Follows RunTimed's steps without its checks: build once unless the operation is the build,
// prepare before each iteration, time only FloorAct.
void RunFloor(benchmark::State& state, Floor& floor, const Scenario& scenario, DataShape data) {
  floor.Clear();
  if (!scenario.Reopens) {
    floor.Build(data);
    floor.LayOut();
  }
  for (auto _ : state) {
    scenario.FloorPrepare(floor, data);
    const auto start = Clock::now();
    scenario.FloorAct(floor, data);
    SetTime(state, start, Clock::now());
  }
  floor.Clear();
}

// What the nodes add to an open view, against the same view opened empty.
void RunHeap(benchmark::State& state, BenchView& view, DataShape data) {
  double perNode = 0;
  for (auto _ : state) {
    Reopen(view, {});
    const size_t empty = HeapInUse();
    Reopen(view, data);
    const size_t full = HeapInUse();
    // Both sizes become doubles before the subtraction, so a smaller second reading gives a
    // negative number instead of a huge unsigned one. For example, 1,001,000 more bytes over
    // 10,010 nodes give 100 per node.
    perNode = (static_cast<double>(full) - static_cast<double>(empty)) / view.NodeCount();
    view.Close();
  }
  state.counters["bytes_per_node"] = perNode;
}

std::string Name(const std::string& id, int items, const char* side, int round) {
  return id + "/" + std::to_string(items) + "/" + side + "/" + std::to_string(round);
}

void Timed(const std::string& name, std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark(name.c_str(), std::move(run))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Benchmarks run in the order they are registered, so the nesting sets the interleaving:
// open_groups/1000/control/0, then peer/0, floor/0, control/1 and so on. The default plan makes 10
// operations x 5 sizes x 9 rounds x 3 = 1,350 timed benchmarks, plus 4 for the heap.
void RegisterScenarios(BenchView& control, BenchView& peer, Floor& floor, const BenchPlan& plan) {
  const std::pair<const char*, BenchView*> sides[] = {{"control", &control}, {"peer", &peer}};
  for (const Scenario& scenario : Scenarios())
    for (const int items : plan.Sizes) {
      const DataShape data{scenario.Set, items};
      for (int round = 0; round < plan.Rounds; ++round) {
        for (const auto& [side, view] : sides) {
          const std::string name = Name(scenario.Id, items, side, round);
          // The lambda runs after this loop has ended, so it copies the scenario, the shape and
          // the name; the view goes in as a pointer, the floor below by reference.
          Timed(name, [view = view, scenario, data, name](benchmark::State& state) {
            RunTimed(state, *view, scenario, data, name);
          });
        }
        Timed(Name(scenario.Id, items, "floor", round),
              [&floor, scenario, data](benchmark::State& state) {
                RunFloor(state, floor, scenario, data);
              });
      }
    }
  // Heap gets one round of one iteration. The round 0 is still part of the name because RatioTable
  // cuts off the last part.
  for (const HeapScenario& scenario : HeapScenarios())
    for (const auto& [side, view] : sides)
      benchmark::RegisterBenchmark(Name(scenario.Id, TableSize, side, 0).c_str(),
                                   [view = view, data = DataShape{scenario.Set, TableSize}](
                                       benchmark::State& state) { RunHeap(state, *view, data); })
          ->Iterations(1);
}

std::vector<RowTitle> ScenarioRows() {
  std::vector<RowTitle> rows;
  for (const Scenario& scenario : Scenarios())
    rows.push_back({scenario.Id, scenario.Title, scenario.Short, false});
  // The title doubles as the short name, since the chart and the table of sizes leave heap rows
  // out.
  for (const HeapScenario& scenario : HeapScenarios())
    rows.push_back({scenario.Id, scenario.Title, scenario.Title, true});
  return rows;
}
