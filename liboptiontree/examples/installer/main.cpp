// An installer's component page: one edition among three (exclusive nodes
// under a heading without a box), the core files that cannot be left out (a
// locked node), optional groups, and the disk space the choice needs, kept
// from each change report rather than by walking the tree.

#include <OptionTree/option_tree_model.h>
#include <OptionTree/option_tree_widget.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "run_example.h"

using OptionTree::NodeKind;

namespace {

// The key names the component both in the tree and in Sizes, so it must be unique across all lists
// here.
struct Component {
  const char* key;
  const char* label;
  int megabytes;
  const char* description;
};

struct Group {
  const char* key;
  const char* label;
  QList<Component> components;
};

// The order matters: AddComponents checks the first edition at the start, and main makes it the
// current row.
const QList<Component> Editions{
    {"edition/standard", "Standard edition", 310, "The editor with the usual tools."},
    {"edition/compact", "Compact edition", 120, "The editor alone, for small disks."},
    {"edition/complete", "Complete edition", 890, "Every tool, plug-in and template."},
};

// The first component of the first group is the one optional part that starts checked.
const QList<Group> Optional{
    {"languages",
     "Languages",
     {{"languages/en", "English", 12, "Menus and messages in English."},
      {"languages/de", "German", 14, "Menus and messages in German."},
      {"languages/fr", "French", 14, "Menus and messages in French."},
      {"languages/ja", "Japanese", 22, "Menus and messages in Japanese."}}},
    {"documentation",
     "Documentation",
     {{"documentation/manual", "User manual", 48, "The manual as HTML pages."},
      {"documentation/examples", "Example projects", 160, "Projects to learn from."}}},
    {"development",
     "Developer tools",
     {{"development/headers", "Headers and libraries", 75, "For writing plug-ins."},
      {"development/symbols", "Debug symbols", 640, "For reporting crashes."}}},
};

const Component Core{"core", "Core files (required)", 85, "The files every edition needs."};

using Sizes = QHash<QString, int>;

// Appends one leaf and records its size under the same key, which is how Resize gets from a
// changed index back to its megabytes. A key used twice would replace the earlier size.
QModelIndex Add(OptionTreeModel& model, const QModelIndex& parent, const Component& component,
                Sizes& sizes, Qt::CheckState state = Qt::Unchecked,
                NodeKind kind = NodeKind::Checkable, bool exclusive = false) {
  const QModelIndex index =
      model.appendItem(parent, component.label, component.key, state, kind, exclusive);
  model.setData(index,
                QStringLiteral("%1 %2 MB.").arg(component.description).arg(component.megabytes),
                OptionTreeModel::DescriptionRole);
  sizes.insert(component.key, component.megabytes);
  return index;
}

void AddComponents(OptionTreeModel& model, Sizes& sizes) {
  Add(model, {}, Core, sizes, Qt::Checked, NodeKind::Locked);
  const QModelIndex editions = model.appendGroup({}, "Edition", "edition", NodeKind::NoBox);
  // The comparison is of pointers, not text. It holds for the first edition because both sides
  // read the same list element.
  for (const Component& edition : Editions)
    Add(model, editions, edition, sizes,
        edition.key == Editions.front().key ? Qt::Checked : Qt::Unchecked, NodeKind::Checkable,
        true);
  // The groups' own keys are not entered in the sizes, so a group's change of state adds nothing
  // to the total.
  for (const Group& group : Optional) {
    const QModelIndex parent = model.appendGroup({}, group.label, group.key);
    for (const Component& component : group.components)
      Add(model, parent, component, sizes,
          component.key == Optional.front().components.front().key ? Qt::Checked : Qt::Unchecked);
  }
}

// Only leaves carry sizes, and a leaf is either checked or unchecked, so
// each one that changed adds or takes away its own size.
int Resize(int megabytes, const OptionTreeChange& change, const Sizes& sizes) {
  // The total is carried from report to report and not computed afresh, so each report must be
  // applied exactly once. Going from Standard to Compact takes away 310 and adds 120: 407 MB
  // becomes 217 MB.
  for (const QModelIndex& index : change.changed) {
    const auto size = sizes.constFind(index.data(OptionTreeModel::KeyRole).toString());
    // Groups are reported along with their leaves; having no size, they are passed over here.
    if (size == sizes.constEnd()) continue;
    // The index gives the state after the change, so a checked leaf has just been added and any
    // other just removed.
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    megabytes += checked ? *size : -*size;
  }
  return megabytes;
}

// A partly checked node counts as not checked. An invalid index also gives false, since its empty
// data converts to the unchecked value.
bool IsChecked(const OptionTreeModel& model, const QString& key) {
  return model.indexOfKey(key).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
}

// The saved keys leave out locked nodes, which are no choice; the core
// files take space all the same.
int InitialSize(const OptionTreeModel& model, const Sizes& sizes) {
  // Goes through the sizes and looks up each key in the model; the hash has no fixed order, which
  // a sum does not mind. At the start this gives 85 + 310 + 12 = 407 MB.
  int megabytes = 0;
  for (auto size = sizes.constBegin(); size != sizes.constEnd(); ++size)
    if (IsChecked(model, size.key())) megabytes += size.value();
  return megabytes;
}

// Decides whether the Install button is enabled; the search ends at the first checked edition.
bool EditionChosen(const OptionTreeModel& model) {
  return std::any_of(Editions.begin(), Editions.end(),
                     [&](const Component& edition) { return IsChecked(model, edition.key); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OptionTreeModel model;
  Sizes sizes;
  // The model is filled before the total is taken and the signals are connected, so the starting
  // choice is counted by InitialSize and not by Resize.
  AddComponents(model, sizes);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Setup - Components"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Choose the components to install:")));
  auto* tree = new OptionTreeWidget;
  tree->setModel(&model);
  // Comes after setModel, as it can only expand rows the widget already has.
  tree->expandAll();
  layout->addWidget(tree);
  auto* description = new QLabel;
  description->setWordWrap(true);
  layout->addWidget(description);
  auto* space = new QLabel;
  layout->addWidget(space);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The button keeps its standard role under the new text, so a click still makes the box emit
  // accepted.
  QPushButton* install = buttons->button(QDialogButtonBox::Ok);
  install->setText(QStringLiteral("Install"));
  layout->addWidget(buttons);

  int megabytes = InitialSize(model, sizes);
  // Captures by reference, so each call shows the current total. The handlers below use the same
  // variables, which must last as long as the window runs.
  const auto show = [&] {
    space->setText(QStringLiteral("Space required: %1 MB").arg(megabytes));
    install->setEnabled(EditionChosen(model));
  };
  // Nothing has changed yet to trigger a signal, so the first total and button state are set by
  // hand.
  show();
  QObject::connect(tree, &OptionTreeWidget::checkStatesChanged, space,
                   [&](const OptionTreeChange& change) {
                     // The total is brought up to date before show displays it.
                     megabytes = Resize(megabytes, change, sizes);
                     show();
                   });
  // Connected before setCurrentIndex below, so that choosing the first row can already fill in the
  // description.
  QObject::connect(
      tree, &OptionTreeWidget::currentIndexChanged, description,
      [description](const QModelIndex& current) {
        description->setText(current.data(OptionTreeModel::DescriptionRole).toString());
      });
  // Installing is not this example's business: it prints the chosen keys.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, [&] {
    // The locked core files are not among these keys, though their 85 MB are in the total shown.
    for (const QString& key : model.checkedKeys()) std::printf("%s\n", qPrintable(key));
    window.close();
  });
  // Cancel closes the window without printing anything.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QWidget::close);
  tree->setCurrentIndex(model.indexOfKey(Editions.front().key));
  tree->setFocus();
  window.resize(380, 440);
  return RunExample(window);
}
