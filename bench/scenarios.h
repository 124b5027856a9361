#pragma once
// The operations measured on both sides and on their floor, each at every
// size, registered as "<id>/<items>/<side>/<round>" with the sides of a round
// one after the other (control, peer, floor, then the next round), so that a
// shared machine's changing load falls on all three alike.

#include <string>
#include <vector>

#include "bench/bench_view.h"

class Floor;

struct RowTitle {
  std::string Id;
  std::string Title;  // at the table's size
  std::string Short;  // for the chart
  bool Heap = false;  // bytes per node rather than a time
};

struct BenchPlan {
  int Rounds = 9;
  std::vector<int> Sizes{1000, 5000, 10000, 20000, 32000};
};

// The size of the table's rows.
constexpr int TableSize = 10000;

// Registers every operation for both views and the floor; they must outlive the run.
void RegisterScenarios(BenchView& control, BenchView& peer, Floor& floor, const BenchPlan& plan);
// The rows of the result table, in order.
std::vector<RowTitle> ScenarioRows();
