#include "bench/ratio_table.h"

#include <sched.h>

#include <cstdio>
#include <fstream>

#include "app/data_sets/my_opt_node.h"

namespace {

std::string CpuModel() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line))
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  return "unknown CPU";
}

int UsableCpus() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

std::string Cell(double value, bool heap) {
  char text[32];
  if (heap)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text,
                  value < 1     ? "%.3f ms"
                  : value < 100 ? "%.2f ms"
                                : "%.0f ms",
                  value);
  return text;
}

}  // namespace

RatioTable::RatioTable(std::vector<RowTitle> rows) : Rows(std::move(rows)) {}

// Medians only; a single repetition counts as its own median.
void RatioTable::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) continue;
    const auto perNode = run.counters.find("bytes_per_node");
    Medians[run.run_name.function_name] = perNode != run.counters.end()
                                              ? static_cast<double>(perNode->second)
                                              : run.GetAdjustedRealTime();
  }
}

void RatioTable::Finalize() {
  ConsoleReporter::Finalize();
  std::FILE* out = stdout;
  std::fflush(out);
  std::fprintf(out, "\nMedians on %s\n\n", MachineDescription().c_str());
  std::fprintf(out, "| Operation | Control | Qt peer | Peer / control |\n|---|---:|---:|---:|\n");
  for (const RowTitle& row : Rows) {
    const auto control = Medians.find(row.Id + "/control");
    const auto peer = Medians.find(row.Id + "/peer");
    if (control == Medians.end() || peer == Medians.end()) continue;
    std::fprintf(out, "| %s | %s | %s | %.1f |\n", row.Title.c_str(),
                 Cell(control->second, row.Heap).c_str(), Cell(peer->second, row.Heap).c_str(),
                 peer->second / control->second);
  }
  std::fprintf(out, "\nA node object is %zu bytes; with the allocator's %zu-byte header, %zu.\n",
               sizeof(TMyOptNode), sizeof(size_t), sizeof(TMyOptNode) + sizeof(size_t));
  std::fflush(out);
}

std::string MachineDescription() {
  return std::to_string(UsableCpus()) + " CPUs (nproc), " + CpuModel();
}
