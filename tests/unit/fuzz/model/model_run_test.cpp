// Seeded randomized runs of the option tree's model: hundreds of runs of a
// hundred events (clicks anywhere, scroll messages with any code and thumb,
// expand and collapse requests) on the program's data sets and on small
// random trees, every invariant checked after every event. A failure names
// its seed; the same seed replays the same run.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/data_sets/data_sets.h"
#include "fuzz/model/choice_source.h"
#include "fuzz/model/model_run.h"
#include "fuzz/model/random_tree.h"
#include "fuzz/model/tree_world.h"
#include "tests/support/case_name.h"

namespace {

constexpr int EventsPerRun = 100;

struct DataSetCase {
  std::string Name;
  void (*Build)(TOptTree&, BoxStyle);
  BoxStyle Boxes;
  int Runs;  // the capacity sets are large: fewer runs
};

// One run: the settings and the events come from the seed.
std::optional<std::string> RunOnce(uint32_t seed,
                                   const std::function<void(TOptTree&, ChoiceSource&)>& build) {
  SeededChoices choices(seed);
  TreeWorld world(RandomWorldSettings(choices));
  world.Show([&](TOptTree& tree) { build(tree, choices); });
  return RunEvents(world, choices, EventsPerRun);
}

void PrintTo(const DataSetCase& set, std::ostream* os) { *os << set.Name; }

class ModelRunDataSetsTest : public testing::TestWithParam<DataSetCase> {};

TEST_P(ModelRunDataSetsTest, EveryEventKeepsTheInvariants) {
  const DataSetCase& set = GetParam();
  for (int run = 0; run < set.Runs; ++run) {
    const auto seed = static_cast<uint32_t>(1000 * run + 17);
    const auto broken =
        RunOnce(seed, [&](TOptTree& tree, ChoiceSource&) { set.Build(tree, set.Boxes); });
    ASSERT_FALSE(broken) << set.Name << ", seed " << seed << ": " << *broken;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, ModelRunDataSetsTest,
    testing::Values(
        DataSetCase{"ProductTree", BuildProductTree, BoxStyle::WithBoxes, 60},
        DataSetCase{"ProductTreeWithoutBoxes", BuildProductTree, BoxStyle::WithoutBoxes, 20},
        DataSetCase{"ProductList", BuildProductList, BoxStyle::WithBoxes, 60},
        DataSetCase{"ProductListWithoutBoxes", BuildProductList, BoxStyle::WithoutBoxes, 20},
        DataSetCase{"NumberedGroups", BuildNumberedGroups, BoxStyle::WithBoxes, 6},
        DataSetCase{"NumberedGroupsWithoutBoxes", BuildNumberedGroups, BoxStyle::WithoutBoxes, 3},
        DataSetCase{"NumberedList", BuildNumberedList, BoxStyle::WithBoxes, 6},
        DataSetCase{"NumberedListWithoutBoxes", BuildNumberedList, BoxStyle::WithoutBoxes, 3}),
    CaseName());

TEST(ModelRunRandomTreesTest, EveryEventKeepsTheInvariants) {
  constexpr int Runs = 400;
  for (int run = 0; run < Runs; ++run) {
    const auto seed = static_cast<uint32_t>(run);
    const auto broken = RunOnce(seed, BuildRandomTree);
    ASSERT_FALSE(broken) << "random tree, seed " << seed << ": " << *broken;
  }
}

}  // namespace
