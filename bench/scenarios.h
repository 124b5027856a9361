#pragma once
// The operations measured on both sides, each registered once per side as
// "<id>/control" and "<id>/peer".

#include <string>
#include <vector>

#include "bench/bench_view.h"

struct RowTitle {
  std::string Id;
  std::string Title;
  bool Heap = false;  // bytes per node rather than a time
};

// Registers every operation for both views; the views must outlive the run.
void RegisterScenarios(BenchView& control, BenchView& peer);
// The rows of the result table, in order.
std::vector<RowTitle> ScenarioRows();
