// The option tree's model driven by the input: the window size, line height
// and flags, a small tree, then a stream of clicks, scroll messages and
// expand or collapse requests, with the invariants checked after each.

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/model/choice_source.h"
#include "fuzz/model/model_run.h"
#include "fuzz/model/random_tree.h"
#include "fuzz/model/tree_world.h"

namespace {

// Half a randomized run: the fuzzer tries shorter inputs faster, and with
// them reached the same coverage in a minute as with a hundred events; the
// randomized unit test keeps its runs of a hundred.
constexpr int MaxEvents = 50;

}  // namespace

void FuzzOptionTree(FuzzInput data) {
  ByteChoices choices(data);
  TreeWorld world(RandomWorldSettings(choices));
  world.Show([&choices](TOptTree& tree) { BuildRandomTree(tree, choices); });
  if (const auto broken = RunEvents(world, choices, MaxEvents)) throw FuzzViolation(*broken);
}
