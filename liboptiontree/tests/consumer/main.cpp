// Builds a small option tree through the installed library, clicks boxes
// through the model and the widget and checks what the rules and the change
// reports say. Exits with 0 when all is as expected, and says what differs
// otherwise. Runs on any Qt platform, offscreen too.

#include <OptionTree/option_tree_model.h>
#include <OptionTree/option_tree_widget.h>
#include <OptionTree/version.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

int failures = 0;

// A mismatch is printed and counted, not fatal, so one run names every check that differs, and
// main turns the count into the exit code.
void expect(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "optiontree_consumer: %s\n", what);
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  expect(std::strcmp(OptionTree::runtimeVersion(), OPTIONTREE_VERSION_STRING) == 0,
         "the library loaded is not the one compiled against");

  OptionTreeModel model;
  const QModelIndex fonts = model.appendGroup({}, "Fonts", "fonts");
  const QModelIndex sans = model.appendItem(fonts, "Sans", "fonts/sans");
  model.appendItem(fonts, "Serif", "fonts/serif");
  const QModelIndex size = model.appendGroup({}, "Size", "size");
  const QModelIndex small = model.appendItem(size, "Small", "size/small", Qt::Checked,
                                             OptionTree::NodeKind::Checkable, true);
  const QModelIndex large = model.appendItem(size, "Large", "size/large", Qt::Unchecked,
                                             OptionTree::NodeKind::Checkable, true);

  int reports = 0;
  qsizetype changed = 0;
  QObject::connect(&model, &OptionTreeModel::checkStatesChanged,
                   [&](const OptionTreeChange& change) {
                     // changed is overwritten by each report, so it holds the size of the latest
                     // one, while reports counts them all.
                     ++reports;
                     changed = change.changed.size();
                   });

  // Sans is checked and Serif is not, so Fonts turns mixed. That makes two changed nodes in one
  // report, the leaf and its group.
  model.setData(sans, Qt::Checked, Qt::CheckStateRole);
  expect(fonts.data(Qt::CheckStateRole) == Qt::PartiallyChecked, "one of two children checked");
  expect(reports == 1 && changed == 2, "the click reports the item and its group");

  // Small starts checked and both items of Size are exclusive, so checking Large has to clear it.
  // The keys read afterwards hold no group: neither the mixed Fonts nor Size appears.
  model.setData(large, Qt::Checked, Qt::CheckStateRole);
  expect(small.data(Qt::CheckStateRole) == Qt::Unchecked, "an exclusive item clears its sibling");
  expect(model.checkedKeys() == QStringList({"fonts/sans", "size/large"}),
         "the saved keys are the checked leaves");

  // Declared after the model, so it is destroyed before the model it shows.
  OptionTreeWidget widget;
  widget.setModel(&model);
  widget.resize(200, 120);
  widget.show();
  expect(widget.rowHeight() > 0, "the widget lays out rows");
  widget.toggle(fonts);
  expect(fonts.data(Qt::CheckStateRole) == Qt::Checked, "the widget's toggle checks a mixed group");
  // The count runs on from the model's clicks: one report for Sans, one for Large together with
  // the cleared Small, and one for this toggle of Fonts.
  expect(reports == 3, "the widget's toggle is reported once");

  if (failures == 0)
    std::printf("optiontree_consumer: library %s, model, widget and rules as expected\n",
                OptionTree::runtimeVersion());
  return failures == 0 ? 0 : 1;
}
