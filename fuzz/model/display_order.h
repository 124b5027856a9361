#pragma once
// The nodes of a tree worked out from the links alone, without the
// control's own walks, so that a check can compare the two.

#include <vector>

#include "optiontree/opt_tree.h"

// The lines the tree should show: a pre-order walk that goes into the
// children only of expanded nodes.
std::vector<TOptNode*> DisplayOrder(const TOptTree& tree);
// Every node, hidden or not, in pre-order.
std::vector<TOptNode*> AllNodes(const TOptTree& tree);
