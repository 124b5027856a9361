/*
 * Tests a checkable tree model with and without views on it. SampleModel builds one tree holding
 * the kinds of node the rules tell apart, and every test starts from a new one. Changes go in
 * through setData, appendItem, removeBranch and restoreCheckedKeys, and the tests compare the
 * check states, the one checkStatesChanged report and the dataChanged ranges that come out. Labels
 * and Ranges turn those signals into sets of strings, so that a failure prints readable names. The
 * last tests drive the same rules through a filter proxy and through mouse clicks on a tree view.
 */
#include "OptionTree/option_tree_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>
#include <set>
#include <string>
#include <vector>

using OptionTree::NodeKind;

namespace {

// Every check the model tester makes is fatal: a broken promise to views
// ends the test run.
constexpr auto Fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// R ( G ( a b c ) P ( x* y* z* ) L(locked, checked) N(box-less) ( n1 ) ), every
// branch collapsed in the tree, so that reports show hidden nodes too.
struct SampleModel {
  // The model tester is already attached when this body runs, so each append is checked as well.
  // Only L starts checked, which leaves R partially checked from the start.
  SampleModel() {
    const QModelIndex r = model.appendGroup({}, "R", "r");
    const QModelIndex g = model.appendGroup(r, "G", "g");
    for (const char* label : {"a", "b", "c"}) model.appendItem(g, label, label);
    const QModelIndex p = model.appendGroup(r, "P", "p");
    for (const char* label : {"x", "y", "z"})
      model.appendItem(p, label, label, Qt::Unchecked, NodeKind::Checkable, true);
    model.appendItem(r, "L", "l", Qt::Checked, NodeKind::Locked);
    const QModelIndex n = model.appendGroup(r, "N", "n", NodeKind::NoBox);
    model.appendItem(n, "n1", "n1");
  }
  // Gives an invalid index once the key's node is gone, which the removal test relies on.
  QModelIndex at(const char* key) const { return model.indexOfKey(key); }

  // Declared before the tester, which takes its address: the tester is built after the model and
  // destroyed before it.
  OptionTreeModel model;
  QAbstractItemModelTester tester{&model, Fatal};
};

// A set drops order and repeats, so this shows which nodes a report names, not how often or in
// what order.
std::set<std::string> Labels(const QModelIndexList& indexes) {
  std::set<std::string> labels;
  for (const QModelIndex& index : indexes) labels.insert(index.data().toString().toStdString());
  return labels;
}

// "parent:first-last" of each dataChanged, sorted.
std::multiset<std::string> Ranges(const QSignalSpy& spy) {
  // A multiset keeps repeats, so a range that is sent twice fails the comparison.
  std::multiset<std::string> ranges;
  for (const QList<QVariant>& args : spy) {
    const auto first = args[0].value<QModelIndex>();
    const auto last = args[1].value<QModelIndex>();
    // One dataChanged may only span rows of one parent; the string below names the first index's
    // parent alone.
    EXPECT_EQ(first.parent(), last.parent());
    ranges.insert(first.parent().data().toString().toStdString() + ":" +
                  std::to_string(first.row()) + "-" + std::to_string(last.row()));
  }
  return ranges;
}

}  // namespace

TEST(OptionTreeModelTest, RolesAndFlags) {
  SampleModel s;
  EXPECT_EQ(s.at("a").data().toString(), "a");
  EXPECT_EQ(s.at("r").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
  EXPECT_EQ(s.at("l").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  // A box-less node has no check state at all, which is not the same as being unchecked.
  EXPECT_FALSE(s.at("n").data(Qt::CheckStateRole).isValid());
  EXPECT_EQ(s.at("l").data(OptionTreeModel::KindRole).toInt(), static_cast<int>(NodeKind::Locked));
  EXPECT_TRUE(s.at("x").data(OptionTreeModel::ExclusiveRole).toBool());
  EXPECT_EQ(s.at("n1").data(OptionTreeModel::KeyRole).toString(), "n1");
  EXPECT_TRUE(s.model.setData(s.at("a"), "First letter", OptionTreeModel::DescriptionRole));
  EXPECT_EQ(s.at("a").data(OptionTreeModel::DescriptionRole).toString(), "First letter");
  EXPECT_EQ(s.at("a").data(Qt::ToolTipRole).toString(), "First letter");
  for (const char* key : {"r", "g", "a", "x", "l", "n", "n1"}) {
    const Qt::ItemFlags flags = s.model.flags(s.at(key));
    EXPECT_FALSE(flags.testFlag(Qt::ItemIsUserTristate)) << key;
    // Only the locked and the box-less node refuse the user; the groups R and G stay checkable.
    EXPECT_EQ(flags.testFlag(Qt::ItemIsUserCheckable),
              std::string(key) != "l" && std::string(key) != "n")
        << key;
  }
  EXPECT_FALSE(s.model.setData(s.at("l"), Qt::Unchecked, Qt::CheckStateRole));
  s.model.setData(s.at("a"), Qt::Checked, Qt::CheckStateRole);
  // A node can be shown as partially checked but cannot be set to it. After the refused values,
  // "a" must still hold the Checked stored just before.
  for (const QVariant& notAState : {QVariant(Qt::PartiallyChecked), QVariant("no"), QVariant(7)})
    EXPECT_FALSE(s.model.setData(s.at("a"), notAState, Qt::CheckStateRole))
        << notAState.toString().toStdString();
  EXPECT_EQ(s.at("a").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}

// One report per action with exactly what changed, hidden nodes included;
// dataChanged once per run of adjacent rows under one parent.
TEST(OptionTreeModelTest, OneReportAndRowRunsPerAction) {
  struct Case {
    const char* key;
    Qt::CheckState state;
    std::set<std::string> changed;
    std::multiset<std::string> ranges;
  };
  SampleModel s;
  // Gives the third exclusive item something to clear: checking z then changes both x and z.
  s.model.setData(s.at("x"), Qt::Checked, Qt::CheckStateRole);
  // The cases share one model and build on each other, so their order matters. Checking g changes
  // G and its three children but not R, which was mixed already. Checking z clears x: rows 0 and 2
  // are not adjacent, so they make two ranges, and P stays mixed and unreported. Unchecking b
  // turns G from checked to mixed.
  for (const Case& c : {Case{"g", Qt::Checked, {"G", "a", "b", "c"}, {"G:0-2", "R:0-0"}},
                        Case{"z", Qt::Checked, {"x", "z"}, {"P:0-0", "P:2-2"}},
                        // z is cleared before y is stored: one run all the same.
                        Case{"y", Qt::Checked, {"y", "z"}, {"P:1-2"}},
                        Case{"b", Qt::Unchecked, {"G", "b"}, {"G:1-1", "R:0-0"}}}) {
    SCOPED_TRACE(c.key);
    // New spies for each case, so that the counts start at zero.
    QSignalSpy reports(&s.model, &OptionTreeModel::checkStatesChanged);
    QSignalSpy rows(&s.model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(s.model.setData(s.at(c.key), c.state, Qt::CheckStateRole));
    ASSERT_EQ(reports.count(), 1);
    const auto change = reports[0][0].value<OptionTreeChange>();
    EXPECT_EQ(change.origin, s.at(c.key));
    EXPECT_EQ(Labels(change.changed), c.changed);
    EXPECT_EQ(Ranges(rows), c.ranges);
  }
  QSignalSpy reports(&s.model, &OptionTreeModel::checkStatesChanged);
  // b is unchecked already: storing the same state again is refused and reports nothing.
  EXPECT_FALSE(s.model.setData(s.at("b"), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(reports.count(), 0);
}

TEST(OptionTreeModelTest, BuildingRemovingRestoringAndClearing) {
  SampleModel s;
  QSignalSpy reports(&s.model, &OptionTreeModel::checkStatesChanged);
  // The new row arrives checked and turns G mixed. The report names G only, since d was inserted,
  // not changed.
  s.model.appendItem(s.at("g"), "d", "d", Qt::Checked);
  ASSERT_EQ(reports.count(), 1);
  EXPECT_EQ(Labels(reports[0][0].value<OptionTreeChange>().changed), (std::set<std::string>{"G"}));
  OptionTreeModel other;
  // A parent index that belongs to another model is refused with an invalid index.
  EXPECT_FALSE(s.model.appendItem(other.appendItem({}, "o", "o"), "?", "?").isValid());
  // Without d, G falls back to unchecked, which is the second report.
  EXPECT_TRUE(s.model.removeBranch(s.at("d")));
  EXPECT_EQ(reports.count(), 2);
  EXPECT_TRUE(s.model.removeBranch(s.at("p")));
  EXPECT_FALSE(s.at("x").isValid());
  EXPECT_FALSE(s.model.removeBranch({}));

  s.model.setData(s.at("a"), Qt::Checked, Qt::CheckStateRole);
  const QStringList saved = s.model.checkedKeys();
  // L is checked too, but the saved keys leave the locked node out.
  EXPECT_EQ(saved, (QStringList{"a"}));
  // Moves the states away from the saved ones, so that restoring has something to undo.
  s.model.setData(s.at("r"), Qt::Checked, Qt::CheckStateRole);
  reports.clear();
  // Keys that no node has are handed back. The restore is a single report without an origin, as no
  // one node started it.
  EXPECT_EQ(s.model.restoreCheckedKeys(saved + QStringList{"unknown"}), QStringList{"unknown"});
  ASSERT_EQ(reports.count(), 1);
  EXPECT_FALSE(reports[0][0].value<OptionTreeChange>().origin.isValid());
  EXPECT_EQ(s.model.checkedKeys(), saved);
  s.model.clear();
  EXPECT_EQ(s.model.rowCount(), 0);
}

// Through a recursive filter the rules still reach the rows it hides.
TEST(OptionTreeModelTest, RulesReachRowsThatAFilterHides) {
  SampleModel s;
  QSortFilterProxyModel proxy;
  // Keeps R and G in the proxy although only b matches, so that G can be checked through it.
  proxy.setRecursiveFilteringEnabled(true);
  proxy.setSourceModel(&s.model);
  const QAbstractItemModelTester proxyTester(&proxy, Fatal);
  proxy.setFilterFixedString("b");
  const QModelIndex g = proxy.mapFromSource(s.at("g"));
  ASSERT_TRUE(g.isValid());
  EXPECT_EQ(proxy.rowCount(g), 1);
  EXPECT_TRUE(proxy.setData(g, Qt::Checked, Qt::CheckStateRole));
  for (const char* key : {"a", "b", "c"})
    EXPECT_EQ(s.at(key).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked) << key;
  EXPECT_EQ(proxy.index(0, 0, g).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  // The new row passes the filter and is unchecked, so the proxy must show both the extra row and
  // G turned mixed.
  s.model.appendItem(s.at("g"), "bb", "bb");
  EXPECT_EQ(proxy.rowCount(g), 2);
  EXPECT_EQ(g.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
  proxy.setFilterFixedString("");
  // Removes rows that the proxy has mapped, with both testers watching the signals.
  s.model.removeBranch(s.at("g"));
}

namespace {

// A subclass because initViewItemOption is protected in the view.
class IndicatorView : public QTreeView {
 public:
  // The check box's rectangle as the delegate finds it.
  QRect indicatorRect(const QModelIndex& index) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // The style reserves room for a check box only when the option says that there is one.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
  }
};

}  // namespace

// A plain tree view: clicking a group's box runs the rules on its branch.
TEST(OptionTreeModelTest, ClickOnATreeViewsBoxRunsTheRules) {
  SampleModel s;
  IndicatorView view;
  view.setModel(&s.model);
  view.resize(300, 400);
  view.expandAll();
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QSignalSpy reports(&s.model, &OptionTreeModel::checkStatesChanged);
  const auto click = [&](const char* key) {
    // The rectangle is in viewport coordinates, so the click has to go to the viewport and not to
    // the view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.indicatorRect(s.at(key)).center());
  };
  click("g");
  EXPECT_EQ(reports.count(), 1);
  EXPECT_EQ(s.at("c").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  click("l");  // locked: nothing happens
  EXPECT_EQ(reports.count(), 1);
  // R is mixed with its checkable part all checked after this: a click clears it.
  click("p");
  click("n1");
  ASSERT_EQ(s.at("r").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::PartiallyChecked);
  // Clearing R reaches "a" but leaves the locked L checked.
  click("r");
  EXPECT_EQ(s.at("a").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  EXPECT_EQ(s.at("l").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}
