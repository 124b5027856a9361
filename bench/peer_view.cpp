#include "bench/peer_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include "app/data_sets.h"
#include "app/my_opt_node.h"
#include "bench/qt_input.h"
#include "bench/test_dialog.h"
#include "optiontree/opt_tree.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_window_widgets.h"

namespace {

// The view's own check box geometry, which its delegate hit-tests clicks against.
template <class Base>
class CheckableView final : public Base {
 public:
  using Base::Base;

  QRect CheckRect(const QModelIndex& index) {
    QStyleOptionViewItem option;
    this->initViewItemOption(&option);
    option.rect = this->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return this->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
  }
};

using PeerTree = CheckableView<QTreeWidget>;
using PeerList = CheckableView<QListWidget>;

QRect CheckRectOf(QAbstractItemView& view, const QModelIndex& index) {
  if (auto* tree = dynamic_cast<PeerTree*>(&view)) return tree->CheckRect(index);
  return dynamic_cast<PeerList&>(view).CheckRect(index);
}

constexpr Qt::ItemFlags ItemFlags =
    Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;

Qt::CheckState CheckStateOf(const TOptNode& node) {
  return node.CheckState == StateChecked ? Qt::Checked : Qt::Unchecked;
}

QString DescriptionOf(const TOptNode& node) {
  return FromCp1252(static_cast<const TMyOptNode&>(node).Description);
}

// A group takes its check state from its children, as auto-tristate items do.
QTreeWidgetItem* TreeItemOf(const TOptNode& node) {
  auto* item = new QTreeWidgetItem;
  item->setFlags(ItemFlags);
  item->setText(0, FromCp1252(node.Text));
  item->setData(0, Qt::UserRole, DescriptionOf(node));
  if (node.Children.Count() == 0) item->setCheckState(0, CheckStateOf(node));
  for (const TOptNode* child = node.Children.First(); child != nullptr; child = child->Next)
    item->addChild(TreeItemOf(*child));
  return item;
}

QListWidgetItem* ListItemOf(const TOptNode& node) {
  auto* item = new QListWidgetItem;
  item->setFlags(ItemFlags & ~Qt::ItemIsAutoTristate);
  item->setText(FromCp1252(node.Text));
  item->setData(Qt::UserRole, DescriptionOf(node));
  item->setCheckState(CheckStateOf(node));
  return item;
}

const QFont& LabelFontOf(const TOptTree& tree) {
  return dynamic_cast<const QtFontImpl&>(tree.Font->Impl()).Font();
}

std::unique_ptr<TOptTree> BuiltTree(DataSet data) {
  auto tree = std::make_unique<TOptTree>(nullptr, 0, 0);
  tree->InitRoots();
  if (data == DataSet::NumberedGroups) BuildNumberedGroups(*tree, BoxStyle::WithBoxes);
  if (data == DataSet::NumberedList) BuildNumberedList(*tree, BoxStyle::WithBoxes);
  return tree;
}

}  // namespace

class PeerView::PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }

  int Paints = 0;
};

PeerView::PeerView(QtWindowSystem& system)
    : System(system), Dialog(ShowTestDialog(system)), Counter(std::make_unique<PaintCounter>()) {
  Place = PlaceholderPlace(system, *Dialog);
  system.DestroyWindow(Dialog->GetDlgItem(PlaceholderId));
  // Qt paints the first view of a new window only later, on its own; an
  // opening beforehand keeps that out of every measured one.
  Open(DataSet::Empty);
  Close();
}

PeerView::~PeerView() {
  Close();
  for (auto* tree : {&Groups, &List, &Nothing})
    if (*tree) (*tree)->Clear();
}

const TOptTree& PeerView::Source(DataSet data) {
  std::unique_ptr<TOptTree>& tree = data == DataSet::NumberedGroups ? Groups
                                    : data == DataSet::NumberedList ? List
                                                                    : Nothing;
  if (!tree) tree = BuiltTree(data);
  return *tree;
}

void PeerView::Open(DataSet data) {
  const TOptTree& source = Source(data);
  if (data == DataSet::NumberedList)
    OpenList(source);
  else
    OpenTree(source);
  View->show();
  View->viewport()->repaint();
  Settle();
}

void PeerView::Adopt(QAbstractItemView* view, const TOptTree& source) {
  View = view;
  View->viewport()->installEventFilter(Counter.get());
  View->setFont(LabelFontOf(source));
  View->setGeometry(Place);
}

// The items are made apart and inserted at once, the fast way to fill a tree.
void PeerView::OpenTree(const TOptTree& source) {
  auto* tree = new PeerTree(ClientWidget(System, Dialog->HWindow));
  Adopt(tree, source);
  tree->setUniformRowHeights(true);
  tree->setHeaderHidden(true);
  QList<QTreeWidgetItem*> items;
  for (const TOptNode* node = source.Roots.First(); node != nullptr; node = node->Next)
    items.append(TreeItemOf(*node));
  tree->addTopLevelItems(items);
}

void PeerView::OpenList(const TOptTree& source) {
  auto* list = new PeerList(ClientWidget(System, Dialog->HWindow));
  Adopt(list, source);
  list->setUniformItemSizes(true);
  for (const TOptNode* node = source.Roots.First(); node != nullptr; node = node->Next)
    list->addItem(ListItemOf(*node));
}

void PeerView::Close() {
  delete View;
  View = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int PeerView::NodeCount() const {
  if (auto* list = dynamic_cast<QListWidget*>(View)) return list->count();
  const auto* tree = dynamic_cast<QTreeWidget*>(View);
  if (tree == nullptr) return 0;
  int count = 0;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    count += 1 + tree->topLevelItem(i)->childCount();
  return count;
}

void PeerView::SetGroupExpanded(int group, bool expanded) {
  auto* tree = dynamic_cast<QTreeWidget*>(View);
  QTreeWidgetItem* item = tree ? tree->topLevelItem(group) : nullptr;
  if (item == nullptr || item->isExpanded() == expanded) return;
  item->setExpanded(expanded);
  Settle();
}

bool PeerView::ClickBox(int lineInView) {
  const QModelIndex top = View->indexAt({View->viewport()->width() / 2, 0});
  const int rowHeight = View->visualRect(top).height();
  const QModelIndex index =
      View->indexAt({View->viewport()->width() / 2, rowHeight * lineInView + rowHeight / 2});
  if (!index.isValid()) return false;
  const QVariant before = index.data(Qt::CheckStateRole);
  ClickAt(View->viewport(), CheckRectOf(*View, index).center());
  return index.data(Qt::CheckStateRole) != before;
}

void PeerView::ClickScrollBar(ScrollPart part) {
  QScrollBar* bar = View->verticalScrollBar();
  ClickAt(bar, ScrollBarPartCentre(bar, part));
}

void PeerView::ScrollToTop() {
  View->verticalScrollBar()->setValue(0);
  Settle();
}

void PeerView::RepaintAll() {
  View->viewport()->repaint();
  Settle();
}

int PeerView::TakePaintCount() {
  const int paints = Counter->Paints;
  Counter->Paints = 0;
  return paints;
}
