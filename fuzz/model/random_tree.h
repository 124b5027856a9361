#pragma once
// Small random trees: a few levels of groups and items that mix exclusive,
// greyed and box-less nodes, collapsed and expanded groups, empty and
// over-long labels. Every group is recomputed after its last child, inner
// groups first, as the application builds its trees.

#include "fuzz/model/choice_source.h"
#include "optiontree/opt_tree.h"

void BuildRandomTree(TOptTree& tree, ChoiceSource& choices);
