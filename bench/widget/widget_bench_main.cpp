// OptionTreeWidget beside QTreeView over QStandardItemModel at 10,000,
// 100,000 and 1,000,000 nodes, in one run: every operation in rounds on
// fresh windows, then a table of medians with the ratio peer / ours, the
// scaling of our side from the smallest to the largest size, and the heap
// each side holds; beside the open, the same open of a bare scroll area,
// the floor that any view in the window pays.
//   option_tree_widget_bench [--rounds=N] [--sizes=10000,100000,...] [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_trees.h"
#include "widget_scenarios.h"
#include "widget_sides.h"

namespace {

// The sizes are the node counts asked for; the runs use the next whole number of groups, so 10,000
// becomes 10,111.
struct Plan {
  int rounds = 3;
  std::vector<std::size_t> sizes{10'000, 100'000, 1'000'000};
};

// Takes --rounds and --sizes out of the arguments, leaving the rest.
Plan ReadPlan(int& argc, char** argv) {
  Plan plan;
  // Index 0, the program's name, stays; an argument not taken here moves down to the next free
  // place.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--rounds=", 0) == 0) {
      // A count below 1 becomes 1; text that is no number makes std::stoi throw.
      plan.rounds = std::max(1, std::stoi(argument.substr(9)));
    } else if (argument.rfind("--sizes=", 0) == 0) {
      plan.sizes.clear();
      // For "--sizes=10000,100000" the first pass finds the comma at 13 and takes 5 characters
      // from 8. The second finds none, so the end of the text serves as the comma, and the next
      // start lies past it, which ends the loop.
      for (std::size_t at = 8; at < argument.size();) {
        const std::size_t comma = std::min(argument.find(',', at), argument.size());
        plan.sizes.push_back(std::stoul(argument.substr(at, comma - at)));
        at = comma + 1;
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return plan;
}

// Registration and tables both build their names here, from the real node count rather than the
// requested one, so a lookup matches what was run.
std::string Key(const std::string& what, std::size_t nodes, const char* side) {
  return what + "/" + std::to_string(nodes) + "/" + side;
}

// Sorts its own copy, which must not be empty; the member median() answers 0 itself for a key
// without samples.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Gathers the numbers of the runs under their names while the library prints its usual report, and
// writes the result tables once the last run is done. ReportRuns fills samples; the print methods
// called from Finalize only read it.
class WidgetTable final : public benchmark::ConsoleReporter {
 public:
  explicit WidgetTable(Plan runPlan) : plan(std::move(runPlan)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With several repetitions the library also reports aggregates such as mean and median under
      // the same name; they must not be mixed into the rounds.
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      // A memory run carries its result in this counter, so its time is ignored.
      if (const auto bytes = run.counters.find("bytes"); bytes != run.counters.end())
        samples[name].push_back(bytes->second.value);
      else
        samples[name].push_back(run.GetAdjustedRealTime());
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    printTimes();
    printFloor();
    printScaling();
    printMemory();
  }

 private:
  // The 0 for an operation that was not run, say because a filter left it out, makes the callers
  // print a ratio of 0 instead of dividing by it.
  double median(const std::string& key) const {
    const auto found = samples.find(key);
    return found != samples.end() ? Median(found->second) : 0;
  }

  void printTimes() const {
    std::printf(
        "\n| operation | nodes | %s ms | %s ms | peer / ours |\n|---|---:|---:|---:|---:|\n",
        OptionTreeSide::Name, PeerSide::Name);
    for (const WidgetOperation operation : AllWidgetOperations)
      for (const std::size_t size : plan.sizes) {
        const std::size_t nodes = NodesOf(GroupsFor(size));
        const double ours = median(Key(NameOf(operation), nodes, OptionTreeSide::Name));
        const double peer = median(Key(NameOf(operation), nodes, PeerSide::Name));
        std::printf("| %s | %zu | %.3f | %.3f | %.1f |\n", NameOf(operation), nodes, ours, peer,
                    ours > 0 ? peer / ours : 0);
      }
  }

  // The open beside the bare scroll area's: what each view adds to what
  // any view in this window pays.
  void printFloor() const {
    std::printf(
        "\n| operation | nodes | %s ms | %s ms | %s ms | ours above it | peer above it | "
        "peer / it |\n|---|---:|---:|---:|---:|---:|---:|---:|\n",
        FloorSide::Name, OptionTreeSide::Name, PeerSide::Name);
    const std::string open = NameOf(WidgetOperation::Open);
    for (const std::size_t size : plan.sizes) {
      const std::size_t nodes = NodesOf(GroupsFor(size));
      const double floor = median(Key(open, nodes, FloorSide::Name));
      const double ours = median(Key(open, nodes, OptionTreeSide::Name));
      const double peer = median(Key(open, nodes, PeerSide::Name));
      // With a floor of 2 ms, 3 for ours and 10 for the peer, the last columns read 1, 8 and 5.0:
      // the final one compares the peer's whole open with the floor, not the part above it.
      std::printf("| %s | %zu | %.3f | %.3f | %.3f | %.3f | %.3f | %.1f |\n", open.c_str(), nodes,
                  floor, ours, peer, ours - floor, peer - floor, floor > 0 ? peer / floor : 0);
    }
  }

  // Ours at each size against ours at the smallest, beside the growth of
  // the node count.
  void printScaling() const {
    if (plan.sizes.size() < 2) return;
    // The first size listed is the base, so the list is expected to run from small to large.
    const std::size_t smallest = NodesOf(GroupsFor(plan.sizes.front()));
    std::printf("\n| %s: operation | ", OptionTreeSide::Name);
    for (const std::size_t size : plan.sizes)
      std::printf("%zu / %zu | ", NodesOf(GroupsFor(size)), smallest);
    std::printf("\n|---|");
    for (std::size_t i = 0; i < plan.sizes.size(); ++i) std::printf("---:|");
    std::printf("\n");
    for (const WidgetOperation operation : AllWidgetOperations) {
      const double base = median(Key(NameOf(operation), smallest, OptionTreeSide::Name));
      std::printf("| %s | ", NameOf(operation));
      for (const std::size_t size : plan.sizes) {
        // If 0.5 ms at 10,111 nodes becomes 1 ms at 100,090, this prints 2.00, to be read against
        // 9.90 in the node count row.
        const double at =
            median(Key(NameOf(operation), NodesOf(GroupsFor(size)), OptionTreeSide::Name));
        std::printf("%.2f | ", base > 0 ? at / base : 0);
      }
      std::printf("\n");
    }
    std::printf("| (node count) | ");
    for (const std::size_t size : plan.sizes)
      std::printf("%.2f | ",
                  static_cast<double>(NodesOf(GroupsFor(size))) / static_cast<double>(smallest));
    std::printf("\n");
  }

  void printMemory() const {
    std::printf("\n| heap held, MB | nodes | %s | %s | peer / ours |\n|---|---:|---:|---:|---:|\n",
                OptionTreeSide::Name, PeerSide::Name);
    for (const std::size_t size : plan.sizes) {
      const std::size_t nodes = NodesOf(GroupsFor(size));
      // Megabytes here are units of 1,000,000 bytes.
      const double ours = median(Key("memory", nodes, OptionTreeSide::Name)) / 1e6;
      const double peer = median(Key("memory", nodes, PeerSide::Name)) / 1e6;
      std::printf("| model and view | %zu | %.1f | %.1f | %.1f |\n", nodes, ours, peer,
                  ours > 0 ? peer / ours : 0);
    }
  }

  Plan plan;
  std::map<std::string, std::vector<double>> samples;
};

// The function passed in does its own timing and returns seconds, which the library takes as the
// manual time. One iteration per repetition makes a repetition one round, with one sample in the
// table.
void RegisterTimed(const Plan& plan, const std::string& name, std::function<double()> seconds) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [seconds = std::move(seconds)](benchmark::State& state) {
                                 for (auto _ : state) state.SetIterationTime(seconds());
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(plan.rounds);
}

template <class Side>
void RegisterSide(const Plan& plan, WidgetOperation operation, int groups) {
  RegisterTimed(plan, Key(NameOf(operation), NodesOf(groups), Side::Name),
                [operation, groups] { return SecondsOf<Side>(operation, groups); });
}

template <class Side>
void RegisterMemory(int groups) {
  // No repetition count is set here, unlike for the timed runs, so a single reading normally
  // stands for the median.
  benchmark::RegisterBenchmark(Key("memory", NodesOf(groups), Side::Name).c_str(),
                               [groups](benchmark::State& state) {
                                 std::size_t bytes = 0;
                                 for (auto _ : state) bytes = BytesHeld<Side>(groups);
                                 state.counters["bytes"] = static_cast<double>(bytes);
                               })
      ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments are taken in turn: Qt removes its own here, ReadPlan follows, and Google
  // Benchmark gets what remains. The application object must also exist before the first widget is
  // made.
  QApplication app(argc, argv);
  const Plan plan = ReadPlan(argc, argv);
  // Qt loads fonts and fills the style's caches on the first paint of a
  // kind; neither side is charged for that.
  SecondsOf<OptionTreeSide>(WidgetOperation::Open, 1);
  SecondsOf<PeerSide>(WidgetOperation::Open, 1);
  SecondsToOpenFloor(1);
  for (const std::size_t size : plan.sizes) {
    const int groups = GroupsFor(size);
    for (const WidgetOperation operation : AllWidgetOperations) {
      RegisterSide<OptionTreeSide>(plan, operation, groups);
      RegisterSide<PeerSide>(plan, operation, groups);
    }
    RegisterTimed(plan, Key(NameOf(WidgetOperation::Open), NodesOf(groups), FloorSide::Name),
                  [groups] { return SecondsToOpenFloor(groups); });
    RegisterMemory<OptionTreeSide>(groups);
    RegisterMemory<PeerSide>(groups);
  }
  benchmark::Initialize(&argc, argv);
  WidgetTable table(plan);
  // Finalize is called from in here, so the tables are already printed when this returns.
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
