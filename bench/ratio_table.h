#pragma once
// Prints Google Benchmark's usual report and, at the end, one table of the
// medians: each operation on the control and on the peer, and the ratio
// peer / control (above 1: the control is faster or leaner).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/scenarios.h"

class RatioTable final : public benchmark::ConsoleReporter {
 public:
  explicit RatioTable(std::vector<RowTitle> rows);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<RowTitle> Rows;
  std::map<std::string, double> Medians;  // by registered name
};

// nproc and the CPU model, for the table's heading.
std::string MachineDescription();
