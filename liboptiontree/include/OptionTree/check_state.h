#pragma once
// The values of a node's box and the kinds of node the rules know.

#include <cstdint>

namespace OptionTree {

// What a node's box shows. Only a node with children becomes Mixed.
enum class CheckState : std::uint8_t { Unchecked = 0, Checked = 1, Mixed = 2 };

// How a node takes part in a set.
enum class NodeKind : std::uint8_t {
  Checkable,  // a set changes the node and runs on into its children
  Locked,     // greyed: refuses a set and keeps its state, yet counts in its parent
  NoBox,      // a group without a box: a set from above stops here
};

}  // namespace OptionTree
