/*
 * Builds the same tree of folders and files twice, once in the option tree's model and once out of
 * QStandardItems, and gives the second the check-state rules its model lacks. Both builders number
 * and label their nodes alike, through shared label functions and the same two constants, while
 * GroupsFor and NodesOf convert between node counts and groups.
 */
#include "bench_trees.h"

#include <QSignalBlocker>
#include <vector>

namespace {

QString FolderLabel(int group, int folder) {
  return QStringLiteral("Folder %1.%2").arg(group).arg(folder);
}

QString FileLabel(int folder, int file) {
  return QStringLiteral("File %1-%2.dat").arg(folder).arg(file);
}

// The caller owns the item until it is appended to a parent or a model.
QStandardItem* PeerItem(const QString& label, bool group) {
  auto* item = new QStandardItem(label);
  item->setEditable(false);
  item->setCheckable(true);
  item->setCheckState(Qt::Unchecked);
  if (group) item->setAutoTristate(true);
  return item;
}

// One partial child decides at once. Of 100 files, 40 checked give partial and 100 give checked;
// an item without children counts as unchecked.
Qt::CheckState StateOfChildren(const QStandardItem* item) {
  int checked = 0;
  for (int row = 0; row < item->rowCount(); ++row) {
    const Qt::CheckState state = item->child(row)->checkState();
    if (state == Qt::PartiallyChecked) return Qt::PartiallyChecked;
    checked += state == Qt::Checked ? 1 : 0;
  }
  if (checked == 0) return Qt::Unchecked;
  return checked == item->rowCount() ? Qt::Checked : Qt::PartiallyChecked;
}

}  // namespace

int GroupsFor(std::size_t nodes) {
  // One group adds 1 + 10 * 101 = 1,011 nodes, and the division rounds up: 10,000 nodes need 9,999
  // / 1,011, so 10 groups, which makes 10,111 nodes.
  const std::size_t perGroup = NodesOf(1) - 1;
  return static_cast<int>((nodes - 1 + perGroup - 1) / perGroup);
}

std::size_t NodesOf(int groups) {
  return 1 + static_cast<std::size_t>(groups) * (1 + FoldersPerGroup * (1 + FilesPerFolder));
}

void BuildOptionTree(OptionTreeModel& model, int groups) {
  OptionTree::NodeAttributes attributes{
      "All files", {},  OptionTree::NodeKind::Checkable, OptionTree::CheckState::Unchecked,
      false,       true};
  const QModelIndex root = model.appendNode({}, attributes);
  for (int g = 1; g <= groups; ++g) {
    attributes.label = QStringLiteral("Group %1").arg(g).toStdString();
    attributes.expanded = g == 1;
    const QModelIndex group = model.appendNode(root, attributes);
    for (int f = 1; f <= FoldersPerGroup; ++f) {
      attributes.label = FolderLabel(g, f).toStdString();
      attributes.expanded = g == 1 && f == 1;
      const QModelIndex folder = model.appendNode(group, attributes);
      for (int file = 1; file <= FilesPerFolder; ++file)
        model.appendItem(folder, FileLabel(f, file), {});
    }
  }
}

void BuildPeer(QStandardItemModel& model, int groups) {
  // Each branch is filled before it joins the model, so that the model
  // tells nobody of every single row.
  auto* root = PeerItem(QStringLiteral("All files"), true);
  for (int g = 1; g <= groups; ++g) {
    auto* group = PeerItem(QStringLiteral("Group %1").arg(g), true);
    for (int f = 1; f <= FoldersPerGroup; ++f) {
      auto* folder = PeerItem(FolderLabel(g, f), true);
      QList<QStandardItem*> files;
      files.reserve(FilesPerFolder);
      for (int file = 1; file <= FilesPerFolder; ++file)
        files.push_back(PeerItem(FileLabel(f, file), false));
      folder->appendRows(files);
      group->appendRow(folder);
    }
    root->appendRow(group);
  }
  model.appendRow(root);
}

void SetPeerCheckState(QStandardItemModel& model, QStandardItem* item, Qt::CheckState state) {
  {
    const QSignalBlocker blocker(&model);
    // An explicit stack replaces recursion; its order does not matter, because the whole branch
    // gets the same state.
    std::vector<QStandardItem*> pending{item};
    while (!pending.empty()) {
      QStandardItem* next = pending.back();
      pending.pop_back();
      next->setCheckState(state);
      for (int row = 0; row < next->rowCount(); ++row) pending.push_back(next->child(row));
    }
    // Goes from the nearest ancestor upwards, as each one reads the states its children were just
    // given.
    for (QStandardItem* up = item->parent(); up != nullptr; up = up->parent())
      up->setCheckState(StateOfChildren(up));
  }
  QStandardItem* top = item;
  while (top->parent() != nullptr) top = top->parent();
  // The blocker's scope has ended by now; inside it this signal would be swallowed too.
  emit model.dataChanged(top->index(), top->index(), {Qt::CheckStateRole});
}
