/*
 * Builds a small tree whose shape and states all come from the choices, so equal choices give
 * equal trees. Node makes a leaf or passes on to Group, which calls Node again one level deeper.
 */
#include "fuzz/model/random_tree.h"

#include <array>
#include <string>

namespace {

// Looked at only when a list is begun: one begun with 47 nodes made may still add four and reach
// 51.
constexpr int MaxNodes = 48;
constexpr int MaxDepth = 4;
constexpr uint32_t MaxRoots = 4;
constexpr uint32_t MaxChildren = 4;

// The last two are longer than a label holds and get cut.
const std::array<std::string, 6> Labels = {"",
                                           "x",
                                           "Option",
                                           "A somewhat longer option label",
                                           std::string(39, 'W'),
                                           std::string(60, 'm')};

class RandomTreeBuilder {
 public:
  explicit RandomTreeBuilder(ChoiceSource& choices) : Choices(choices) {}

  TOptNode* Node(int depth) {
    ++Made;
    const char* label = Labels[Choices.Below(Labels.size())].c_str();
    const int16_t exclusive = Choices.OneIn(3) ? 1 : 0;
    // Roots have depth 0, so there are at most five levels. At the deepest one no choice is drawn
    // here.
    if (depth < MaxDepth && Choices.OneIn(2)) return Group(label, exclusive, depth);
    // Drawn in separate statements because the order in which call arguments are evaluated is not
    // fixed.
    const auto checked = static_cast<int16_t>(Choices.Below(2));
    const auto kind = static_cast<int16_t>(Choices.Below(3));
    return new TOptNode(label, exclusive, checked, kind);
  }

  // Below excludes its bound, hence the + 1: a most of 4 gives 0 to 4.
  uint32_t Count(uint32_t most) { return Made < MaxNodes ? Choices.Below(most + 1) : 0; }

 private:
  // A group may end up without children: it then keeps its grey box.
  TOptNode* Group(const char* label, int16_t exclusive, int depth) {
    auto* group = new TOptNode(label, exclusive, static_cast<int16_t>(Choices.Below(2)));
    group->InitChildren();
    for (uint32_t i = Count(MaxChildren); i > 0; --i) group->AddChild(Node(depth + 1));
    // By now the children are attached, and groups among them have been recomputed themselves.
    group->Recompute();
    return group;
  }

  ChoiceSource& Choices;
  int Made = 0;
};

}  // namespace

void BuildRandomTree(TOptTree& tree, ChoiceSource& choices) {
  RandomTreeBuilder builder(choices);
  tree.InitRoots();
  for (uint32_t i = builder.Count(MaxRoots); i > 0; --i) tree.AddRoot(builder.Node(0));
}
