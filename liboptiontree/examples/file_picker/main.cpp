// A file picker over 51,114 nodes: folders as groups with boxes, files as
// leaves, the system's files locked, a choice of what to do with a file
// that exists already, and a count of the chosen files kept from each
// change report rather than by walking the tree.

#include <OptionTree/option_tree_model.h>
#include <OptionTree/option_tree_widget.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "run_example.h"

using OptionTree::NodeKind;

namespace {

const QStringList Areas{"Documents", "Pictures", "Music",   "Videos", "Projects",
                        "Downloads", "Desktop",  "Archive", "Mail",   "System"};
constexpr int FoldersPerLevel = 10;
constexpr int FilesPerFolder = 50;
constexpr int FilesPerArea = FoldersPerLevel * FoldersPerLevel * FilesPerFolder;

void AddFiles(OptionTreeModel& model, const QModelIndex& folder, const QString& path, bool system) {
  for (int i = 1; i <= FilesPerFolder; ++i) {
    const QString name = QStringLiteral("file-%1.dat").arg(i, 3, 10, QLatin1Char('0'));
    // The system's files, and every seventeenth file elsewhere, are in use
    // and cannot be chosen or left out.
    const bool locked = system || i % 17 == 0;
    const QModelIndex file = model.appendItem(folder, name, path + QLatin1Char('/') + name,
                                              locked && system ? Qt::Checked : Qt::Unchecked,
                                              locked ? NodeKind::Locked : NodeKind::Checkable);
    if (locked)
      model.setData(file, QStringLiteral("In use; always copied as it is"),
                    OptionTreeModel::DescriptionRole);
  }
}

void AddFolders(OptionTreeModel& model) {
  for (const QString& area : Areas) {
    const bool system = area == QLatin1String("System");
    const QModelIndex top = model.appendGroup({}, area, area);
    for (int a = 1; a <= FoldersPerLevel; ++a) {
      const QString middlePath = QStringLiteral("%1/folder-%2").arg(area).arg(a);
      const QModelIndex middle =
          model.appendGroup(top, QStringLiteral("folder-%1").arg(a), middlePath);
      for (int b = 1; b <= FoldersPerLevel; ++b) {
        const QString innerPath = QStringLiteral("%1/sub-%2").arg(middlePath).arg(b);
        AddFiles(model, model.appendGroup(middle, QStringLiteral("sub-%1").arg(b), innerPath),
                 innerPath, system);
      }
    }
  }
}

// One of three, under a heading without a box.
void AddChoiceForExistingFiles(OptionTreeModel& model) {
  const QModelIndex heading = model.appendGroup({}, QStringLiteral("When a file exists"),
                                                QStringLiteral("exists"), NodeKind::NoBox);
  const QStringList choices{"Replace it", "Keep both", "Skip it"};
  for (const QString& choice : choices)
    model.appendItem(heading, choice, QStringLiteral("exists:") + choice,
                     choice == QLatin1String("Keep both") ? Qt::Checked : Qt::Unchecked,
                     NodeKind::Checkable, true);
}

bool IsFileKey(const QString& key) { return key.endsWith(QLatin1String(".dat")); }

// Files flip between checked and unchecked only, so each change of a file
// moves the count by one.
void Recount(const OptionTreeChange& change, int& chosen) {
  for (const QModelIndex& index : change.changed) {
    if (!IsFileKey(index.data(OptionTreeModel::KeyRole).toString())) continue;
    chosen += index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? 1 : -1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OptionTreeModel model;
  AddFolders(model);
  AddChoiceForExistingFiles(model);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Choose files to copy"));
  auto* layout = new QVBoxLayout(&window);
  auto* tree = new OptionTreeWidget(&window);
  tree->setModel(&model);
  auto* count = new QLabel(&window);
  layout->addWidget(tree);
  layout->addWidget(count);

  // Locked files are always copied and not among the saved choices.
  const QStringList saved = model.checkedKeys();
  auto chosen = static_cast<int>(std::count_if(saved.begin(), saved.end(), IsFileKey));
  const auto show = [&] {
    count->setText(
        QStringLiteral("%1 of %2 files chosen").arg(chosen).arg(Areas.size() * FilesPerArea));
  };
  show();
  QObject::connect(tree, &OptionTreeWidget::checkStatesChanged, count,
                   [&](const OptionTreeChange& change) {
                     Recount(change, chosen);
                     show();
                   });
  tree->setCurrentIndex(model.index(0, 0));
  tree->setFocus();
  window.resize(420, 560);
  return RunExample(window);
}
