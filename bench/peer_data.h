#pragma once
// The capacity data sets as Qt's items, made the way the data sets make the
// option tree's nodes: each label formatted into a buffer, one item per node,
// the description a copy of the label. A group takes its check state from
// its children, as auto-tristate items do.

#include <QList>
#include <QListWidget>
#include <QTreeWidget>

class TOptTree;

QList<QTreeWidgetItem*> NumberedGroupItems(int groups);
QList<QListWidgetItem*> NumberedListItems(int items);

// Throws std::logic_error unless the items hold what the tree's nodes hold:
// the same labels, descriptions and check states in the same order.
void ExpectSameData(const QTreeWidget& items, const TOptTree& nodes);
void ExpectSameData(const QListWidget& items, const TOptTree& nodes);
