/*
 * Collects one number per benchmark run and turns the rounds into Markdown tables and an optional
 * data file for plotting. ReportRuns files a time, or the bytes per node, under the run's name
 * without its round. Finalize then reduces each list to a median and a spread, which the printing
 * methods look up by a key built the same way. The order within a list matters, because
 * PairedRatio matches the two sides' values by position.
 */
#include "bench/ratio_table.h"

#include <sched.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/data_sets/my_opt_node.h"

namespace {

// The first matching line is enough, and the 2 skips the colon and the blank after it. An
// unreadable file ends the loop at once and gives the fallback name.
std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line))
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  return "unknown CPU";
}

// Counts the CPUs this process may run on, so a narrowed affinity mask shows in the heading; 0
// means the call failed.
int UsableCpus() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The one-, five- and fifteen-minute load averages.
std::string LoadAverage() {
  std::ifstream loadavg("/proc/loadavg");
  std::string one;
  std::string five;
  std::string fifteen;
  loadavg >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Times are in microseconds.
std::string Cell(double value, bool heap) {
  char text[32];
  // Heap cells carry no unit, since their row's title names bytes. Times change unit and precision
  // with their size: 4.2 gives "4.2 µs", 437.6 gives "438 µs" and 1530 gives "1.53 ms".
  if (heap)
    std::snprintf(text, sizeof text, "%.0f", value);
  else if (value < 10)
    std::snprintf(text, sizeof text, "%.1f µs", value);
  else if (value < 1000)
    std::snprintf(text, sizeof text, "%.0f µs", value);
  else
    std::snprintf(text, sizeof text, "%.2f ms", value / 1000);
  return text;
}

std::string Percent(double spread) {
  char text[16];
  std::snprintf(text, sizeof text, "±%.0f%%", spread * 100);
  return text;
}

// Sorts its own copy, so the caller's list stays in round order. The list must not be empty; an
// even count averages the middle two, so 3, 9, 1, 5 gives 4.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "<id>/<items>/<side>/<round>" without its round.
std::string WithoutRound(const std::string& name) { return name.substr(0, name.rfind('/')); }

std::string Key(const std::string& id, int items, const char* side) {
  return id + "/" + std::to_string(items) + "/" + side;
}

}  // namespace

RatioTable::RatioTable(std::vector<RowTitle> rows, BenchPlan plan, std::string chartFile)
    : Rows(std::move(rows)),
      Plan(std::move(plan)),
      ChartFile(std::move(chartFile)),
      LoadAtStart(LoadAverage()) {}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates are skipped because Finalize works out its own median from the single rounds, and
    // a failed run has no number to keep.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // RunHeap sets this counter; for its runs the bytes take the place of the time in the same
    // map.
    const auto perNode = run.counters.find("bytes_per_node");
    Samples[WithoutRound(run.run_name.function_name)].push_back(
        perNode != run.counters.end() ? static_cast<double>(perNode->second)
                                      : run.GetAdjustedRealTime());
  }
}

const RatioTable::Summary* RatioTable::Find(const std::string& id, int items,
                                            const char* side) const {
  const auto found = Summaries.find(Key(id, items, side));
  return found == Summaries.end() ? nullptr : &found->second;
}

// Control times of 10, 20, 10 and peer times of 30, 40, 50 give the ratios 3, 2, 5 and so 3, where
// dividing the medians would give 4. Returns 0 when a side has no samples or no control value is
// above zero.
double RatioTable::PairedRatio(const std::string& id, int items) const {
  const auto control = Samples.find(Key(id, items, "control"));
  const auto peer = Samples.find(Key(id, items, "peer"));
  if (control == Samples.end() || peer == Samples.end()) return 0;
  std::vector<double> ratios;
  for (size_t round = 0; round < std::min(control->second.size(), peer->second.size()); ++round)
    if (control->second[round] > 0) ratios.push_back(peer->second[round] / control->second[round]);
  return ratios.empty() ? 0 : Median(ratios);
}

void RatioTable::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [key, values] : Samples) {
    const double median = Median(values);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    // Rounds of 8, 10 and 14 give a median of 10 and a spread of (14 - 8) / 2 / 10 = 0.3, printed
    // as ±30%.
    Summaries[key] = {median, median > 0 ? (*high - *low) / 2 / median : 0};
  }
  std::fflush(stdout);
  PrintTable();
  PrintSizes();
  if (!ChartFile.empty()) WriteChartData();
  std::fflush(stdout);
}

void RatioTable::PrintTable() const {
  std::printf(
      "\nMedians of %d interleaved rounds on %s, Qt platform %s; load average %s at the start, "
      "%s at the end; peer / control is the median of the rounds' own ratios\n\n",
      Plan.Rounds, MachineDescription().c_str(), qPrintable(QGuiApplication::platformName()),
      LoadAtStart.c_str(), LoadAverage().c_str());
  std::printf(
      "| Operation | Control | Qt peer | Peer / control | Floor | Control / floor |\n"
      "|---|---:|---:|---:|---:|---:|\n");
  for (const RowTitle& row : Rows) {
    const Summary* control = Find(row.Id, TableSize, "control");
    const Summary* peer = Find(row.Id, TableSize, "peer");
    // A row needs both sides at the table's size, so a run filtered down to a few operations
    // prints just their rows.
    if (control == nullptr || peer == nullptr) continue;
    const Summary* floor = Find(row.Id, TableSize, "floor");
    std::printf("| %s | %s %s | %s %s | %.1f |", row.Title.c_str(),
                Cell(control->Median, row.Heap).c_str(), Percent(control->Spread).c_str(),
                Cell(peer->Median, row.Heap).c_str(), Percent(peer->Spread).c_str(),
                PairedRatio(row.Id, TableSize));
    // Heap scenarios are registered without a floor, so their rows end in dashes.
    if (floor != nullptr)
      std::printf(" %s %s | %.2f |\n", Cell(floor->Median, false).c_str(),
                  Percent(floor->Spread).c_str(), control->Median / floor->Median);
    else
      std::printf(" — | — |\n");
  }
  std::printf("\nA node object is %zu bytes.\n", sizeof(TMyOptNode));
}

void RatioTable::PrintSizes() const {
  std::printf("\nMedians at every size, control / peer / floor:\n\n| Operation |");
  for (const int items : Plan.Sizes) std::printf(" %d |", items);
  std::printf("\n|---|");
  for (size_t i = 0; i < Plan.Sizes.size(); ++i) std::printf("---:|");
  std::printf("\n");
  for (const RowTitle& row : Rows) {
    // Heap is measured at the table's size alone, so it has no row here.
    if (row.Heap) continue;
    std::printf("| %s |", row.Short.c_str());
    for (const int items : Plan.Sizes) {
      std::string cell;
      for (const char* side : {"control", "peer", "floor"}) {
        const Summary* summary = Find(row.Id, items, side);
        if (!cell.empty()) cell += " / ";
        cell += summary ? Cell(summary->Median, false) : "—";
      }
      std::printf(" %s |", cell.c_str());
    }
    std::printf("\n");
  }
}

// One block per operation, separated by two empty lines: a comment with the
// quoted title, then items, control, peer and floor in microseconds.
void RatioTable::WriteChartData() const {
  std::ofstream out(ChartFile);
  for (const RowTitle& row : Rows) {
    if (row.Heap) continue;
    out << "# \"" << row.Short << "\"\n";
    for (const int items : Plan.Sizes) {
      out << items;
      for (const char* side : {"control", "peer", "floor"}) {
        const Summary* summary = Find(row.Id, items, side);
        out << ' ';
        if (summary)
          out << summary->Median;
        else
          out << "NaN";
      }
      out << '\n';
    }
    out << "\n\n";
  }
}

std::string MachineDescription() {
  return std::to_string(UsableCpus()) + " CPUs (nproc), " + CpuModel();
}
