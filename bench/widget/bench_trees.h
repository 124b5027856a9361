#pragma once
// The trees both sides show: one root over groups of ten folders of a
// hundred files each (1,011 nodes a group), labels made alike, and the first
// page full at every size: the root, the first group and its first folder
// expanded. The peer's rules are done the way a careful Qt developer would
// do them over QStandardItemModel, which does not propagate check states
// itself: the branch set with the model's signals blocked, the ancestors
// recomputed from their children, then one dataChanged for the top (the
// measured step repaints the whole viewport on both sides).

#include <QStandardItemModel>
#include <cstddef>

#include "OptionTree/option_tree_model.h"

constexpr int FoldersPerGroup = 10;
constexpr int FilesPerFolder = 100;

// The number of groups that gives at least this many nodes.
int GroupsFor(std::size_t nodes);
std::size_t NodesOf(int groups);

void BuildOptionTree(OptionTreeModel& model, int groups);
void BuildPeer(QStandardItemModel& model, int groups);

// The rules on the peer's side: the item and its branch take the state,
// the ancestors show what their children give.
void SetPeerCheckState(QStandardItemModel& model, QStandardItem* item, Qt::CheckState state);
