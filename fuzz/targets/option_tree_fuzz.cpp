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

// As many as a randomized run has: longer inputs would slow the fuzzer down
// more than they find.
constexpr int MaxEvents = 100;

}  // namespace

void FuzzOptionTree(FuzzInput data) {
  ByteChoices choices(data);
  TreeWorld world(RandomWorldSettings(choices));
  world.Show([&choices](TOptTree& tree) { BuildRandomTree(tree, choices); });
  if (const auto broken = RunEvents(world, choices, MaxEvents)) throw FuzzViolation(*broken);
}
