// A QTreeView over an OptionTreeModel of a few hundred options, behind a
// recursive filter: locked and exclusive nodes among them, a box-less
// heading, and a status line that tells what the last click changed.

#include <OptionTree/option_tree_model.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include "run_example.h"

using OptionTree::NodeKind;

namespace {

// Makes ten groups of 30 packages. In each group numbers 7, 14, 21 and 28 are locked and checked,
// so every group starts mixed with 4 of 30 checked.
void AddPackages(OptionTreeModel& model) {
  const QStringList areas{"Editors", "Graphics", "Network", "Sound",  "Games",
                          "Science", "Fonts",    "Shells",  "Office", "Video"};
  for (const QString& area : areas) {
    const QModelIndex group = model.appendGroup({}, area, area.toLower());
    for (int i = 1; i <= 30; ++i) {
      // The label keeps the area's capitals while the key is in lower case: "Editors package 7"
      // has the key "editors/7".
      const QString name = QStringLiteral("%1 package %2").arg(area).arg(i);
      // Every seventh package is required by the system and cannot be unticked.
      const bool required = i % 7 == 0;
      const QModelIndex item =
          model.appendItem(group, name, QStringLiteral("%1/%2").arg(area.toLower()).arg(i),
                           required ? Qt::Checked : Qt::Unchecked,
                           required ? NodeKind::Locked : NodeKind::Checkable);
      model.setData(item, QStringLiteral("Installs %1.").arg(name),
                    OptionTreeModel::DescriptionRole);
    }
  }
}

// Builds two sets of exclusive options under one heading. Compression starts with nothing chosen,
// Mirror with the first of its 20.
void AddChoices(OptionTreeModel& model) {
  const QModelIndex settings = model.appendGroup({}, "Settings", "settings", NodeKind::NoBox);
  const QModelIndex compression = model.appendGroup(settings, "Compression", "compression");
  for (const char* level : {"None", "Fast", "Best"})
    model.appendItem(compression, level, QStringLiteral("compression/%1").arg(level), Qt::Unchecked,
                     NodeKind::Checkable, true);
  const QModelIndex mirrors = model.appendGroup(settings, "Mirror", "mirror");
  for (int i = 1; i <= 20; ++i)
    model.appendItem(mirrors, QStringLiteral("Mirror %1").arg(i),
                     QStringLiteral("mirror/%1").arg(i), i == 1 ? Qt::Checked : Qt::Unchecked,
                     NodeKind::Checkable, true);
}

// Locked nodes' boxes drawn greyed, as they refuse a click.
class LockedBoxDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base class fills in the option, state included, so the flag can be cleared only
    // afterwards. This changes the drawing alone, not what the model accepts.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(OptionTreeModel::KindRole).toInt() == static_cast<int>(NodeKind::Locked))
      option->state &= ~QStyle::State_Enabled;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  OptionTreeModel model;
  AddPackages(model);
  AddChoices(model);

  // Declared after the model and before the window, so that on return the view goes first, then
  // the proxy, then the model it reads.
  QSortFilterProxyModel proxy;
  proxy.setSourceModel(&model);
  // Keeps the ancestors of a matching row. Without it, "package 7" would match no group label, and
  // the hidden groups would take their packages with them.
  proxy.setRecursiveFilteringEnabled(true);
  proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

  QWidget window;
  window.setWindowTitle("Option tree model");
  auto* filter = new QLineEdit;
  filter->setPlaceholderText("Filter");
  filter->setClearButtonEnabled(true);
  auto* view = new QTreeView;
  view->setHeaderHidden(true);
  view->setModel(&proxy);
  // The view does not take ownership of a delegate, so the view is passed as its parent to have it
  // deleted.
  view->setItemDelegate(new LockedBoxDelegate(view));
  auto* status = new QLabel("Tick a box.");
  // The widgets made without a parent become children of the window as they are added to its
  // layout, and are deleted with it.
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(filter);
  layout->addWidget(view);
  layout->addWidget(status);

  QObject::connect(filter, &QLineEdit::textChanged, &proxy, [&](const QString& text) {
    // The filter is set before expanding, so that expandAll works on the rows that are left and
    // matches do not stay hidden in collapsed groups. Clearing the text leaves the branches as
    // they are.
    proxy.setFilterFixedString(text);
    if (!text.isEmpty()) view->expandAll();
  });
  // Listens to the model and not the view, so nodes that the filter hides are counted too. Ticking
  // "Editors package 1" at the start reports 1 node: its group goes from 4 to 5 checked of 30 and
  // stays mixed.
  QObject::connect(&model, &OptionTreeModel::checkStatesChanged, status,
                   [status](const OptionTreeChange& change) {
                     status->setText(QStringLiteral("%1: %2 nodes changed")
                                         .arg(change.origin.data().toString())
                                         .arg(change.changed.size()));
                   });
  window.resize(420, 560);
  return RunExample(window);
}
