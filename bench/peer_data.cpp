/*
 * Makes numbered tree and list items for Qt's widgets and checks filled widgets against the option
 * tree's nodes. Both kinds of item and the nodes are first turned into ItemData, so that one
 * comparison serves them all. The ExpectSameData functions walk the widget's items and the linked
 * nodes in step and throw at the first difference.
 */
#include "bench/peer_data.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/data_sets/my_opt_node.h"
#include "optiontree/opt_tree.h"
#include "platform/qt/painting/cp1252_text.h"

namespace {

constexpr int GroupSize = 1000;
constexpr Qt::ItemFlags ListFlags =
    Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
constexpr Qt::ItemFlags TreeFlags = ListFlags | Qt::ItemIsAutoTristate;

// The item gets no check state here: a leaf is given one by its maker, a group derives its own
// from its children.
QTreeWidgetItem* TreeItem(const char* label) {
  auto* item = new QTreeWidgetItem;
  item->setFlags(TreeFlags);
  item->setText(0, QString::fromLatin1(label));
  item->setData(0, Qt::UserRole, item->text(0));
  return item;
}

Qt::CheckState CheckStateOf(const TOptNode& node) {
  // Any third state counts as partial.
  return node.CheckState == StateUnchecked ? Qt::Unchecked
         : node.CheckState == StateChecked ? Qt::Checked
                                           : Qt::PartiallyChecked;
}

struct ItemData {
  QString Text;
  QString Description;
  Qt::CheckState State;
};

// The cast is unchecked, so the nodes must have been built as TMyOptNode.
ItemData DataOf(const TOptNode& node) {
  return {FromCp1252(node.Text), FromCp1252(static_cast<const TMyOptNode&>(node).Description),
          CheckStateOf(node)};
}

void Expect(const ItemData& item, const TOptNode& node) {
  const ItemData expected = DataOf(node);
  if (item.Text != expected.Text || item.Description != expected.Description ||
      item.State != expected.State)
    throw std::logic_error("the peer's item \"" + item.Text.toStdString() +
                           "\" differs from the node \"" + node.Text + "\"");
}

void ExpectCount(int items, int nodes) {
  if (items != nodes) throw std::logic_error("the peer holds another number of items than nodes");
}

ItemData DataOf(const QTreeWidgetItem& item) {
  return {item.text(0), item.data(0, Qt::UserRole).toString(), item.checkState(0)};
}

ItemData DataOf(const QListWidgetItem& item) {
  return {item.text(), item.data(Qt::UserRole).toString(), item.checkState()};
}

void ExpectSameBranch(const QTreeWidgetItem& item, const TOptNode& node) {
  Expect(DataOf(item), node);
  // Has to precede the walk: with equal counts the child pointer does not run out before the items
  // do.
  ExpectCount(item.childCount(), node.Children.Count());
  const TOptNode* child = node.Children.First();
  for (int i = 0; i < item.childCount(); ++i, child = child->Next)
    ExpectSameBranch(*item.child(i), *child);
}

}  // namespace

QList<QTreeWidgetItem*> NumberedGroupItems(int groupCount) {
  QList<QTreeWidgetItem*> groups;
  char label[TOptNode::TextSize];
  for (int g = 0; g < groupCount; ++g) {
    // Group 2 is labelled " 2000- 2999" and its item 7 " 2007", as numbers are padded with blanks
    // to five places. A label longer than the buffer would be cut.
    std::snprintf(label, sizeof label, "%5d-%5d", GroupSize * g, GroupSize * g + GroupSize - 1);
    QTreeWidgetItem* group = TreeItem(label);
    for (int i = 0; i < GroupSize; ++i) {
      std::snprintf(label, sizeof label, "%5d", GroupSize * g + i);
      QTreeWidgetItem* item = TreeItem(label);
      item->setCheckState(0, Qt::Checked);
      group->addChild(item);
    }
    groups.append(group);
  }
  // The items have no widget yet and belong to the caller until it adds them to one.
  return groups;
}

QList<QListWidgetItem*> NumberedListItems(int itemCount) {
  QList<QListWidgetItem*> items;
  char label[TOptNode::TextSize];
  for (int n = 0; n < itemCount; ++n) {
    std::snprintf(label, sizeof label, "Node %d", n);
    auto* item = new QListWidgetItem;
    item->setFlags(ListFlags);
    item->setText(QString::fromLatin1(label));
    item->setData(Qt::UserRole, item->text());
    item->setCheckState(Qt::Checked);
    items.append(item);
  }
  return items;
}

void ExpectSameData(const QTreeWidget& items, const TOptTree& nodes) {
  ExpectCount(items.topLevelItemCount(), nodes.Roots.Count());
  const TOptNode* node = nodes.Roots.First();
  for (int i = 0; i < items.topLevelItemCount(); ++i, node = node->Next)
    ExpectSameBranch(*items.topLevelItem(i), *node);
}

void ExpectSameData(const QListWidget& items, const TOptTree& nodes) {
  // A list has one level, so only the roots are compared, without a look at their children.
  ExpectCount(items.count(), nodes.Roots.Count());
  const TOptNode* node = nodes.Roots.First();
  for (int i = 0; i < items.count(); ++i, node = node->Next) Expect(DataOf(*items.item(i)), *node);
}
