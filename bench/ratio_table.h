#pragma once
// Prints Google Benchmark's usual report and, at the end, the result: for
// every operation at the table's size the median of the rounds on the
// control, the peer and the floor, each with its spread, the ratio
// peer / control (above 1: the control is faster or leaner) as the median
// of each round's own ratio, so that a change of load between rounds falls
// on both sides of a ratio alike, and the ratio control / floor (1: nothing
// beyond what the rules require) of the medians; then the
// medians at every size. The load average is read at the start and the end.
// With a chart file, the medians at every size go there for plotting.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/scenarios.h"

class RatioTable final : public benchmark::ConsoleReporter {
 public:
  RatioTable(std::vector<RowTitle> rows, BenchPlan plan, std::string chartFile);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Summary {
    double Median = 0;
    double Spread = 0;  // half the range of the rounds, relative to the median
  };
  // Of the rounds of "<id>/<items>/<side>"; none when there were none.
  const Summary* Find(const std::string& id, int items, const char* side) const;
  // The median over the rounds of the peer's time over the control's in
  // the same round.
  double PairedRatio(const std::string& id, int items) const;
  void PrintTable() const;
  void PrintSizes() const;
  void WriteChartData() const;

  std::vector<RowTitle> Rows;
  BenchPlan Plan;
  std::string ChartFile;
  std::string LoadAtStart;
  std::map<std::string, std::vector<double>> Samples;  // by "<id>/<items>/<side>", in round order
  std::map<std::string, Summary> Summaries;
};

// nproc and the CPU model, for the table's heading.
std::string MachineDescription();
