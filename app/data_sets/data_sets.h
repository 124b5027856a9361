#pragma once
// The four constant data sets of the test dialogs. Each builds its nodes into
// an empty tree (InitRoots first); the caller lays the tree out afterwards.
// With boxes, the sets serve as option tree and option list; without, as tree
// view and list box.

class TOptTree;

enum class BoxStyle { WithBoxes, WithoutBoxes };

// "Software Products" with a nested exclusive group of utilities.
void BuildProductTree(TOptTree& tree, BoxStyle boxes);
// Thirteen products side by side; seven of them checked when boxes are shown.
void BuildProductList(TOptTree& tree, BoxStyle boxes);
// Ten collapsed groups of a thousand checked, numbered items.
void BuildNumberedGroups(TOptTree& tree, BoxStyle boxes);
// Ten thousand numbered items side by side.
void BuildNumberedList(TOptTree& tree, BoxStyle boxes);
// The same sets at other sizes, for measuring how the control scales.
void BuildNumberedGroupsOf(TOptTree& tree, BoxStyle boxes, int groups);
void BuildNumberedListOf(TOptTree& tree, BoxStyle boxes, int items);
