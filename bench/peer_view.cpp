/*
 * Opens a Qt tree or list in the test dialog and offers its boxes and scroll bar as targets for
 * input. The constructor takes over the placeholder's place, runs one trial opening and compares
 * both data sets with the control's nodes. Each Open builds a view, passes it through Adopt for
 * font, row height, filters and place, and paints it; Close deletes it. Successive views share the
 * filters, the bar style and the font. Close must come between two Opens, since Adopt overwrites
 * View.
 */
#include "bench/peer_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "app/data_sets/data_sets.h"
#include "bench/peer_data.h"
#include "bench/qt_input.h"
#include "bench/test_dialog.h"
#include "optiontree/opt_tree.h"
#include "platform/qt/painting/qt_font.h"
#include "platform/qt/windows/qt_window_widgets.h"
#include "resources/resource_ids.h"

namespace {

// The view's own check box geometry, which its delegate hit-tests clicks against.
template <class Base>
class CheckableView final : public Base {
 public:
  using Base::Base;

  // A member of a derived class because initViewItemOption is protected. The option is filled as
  // the view fills it, then given the row's place and the flag that makes the style lay out a box.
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

// Rows as high as the control's lines, so that both show as many.
class FixedRowHeight final : public QStyledItemDelegate {
 public:
  FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), Height(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), Height};
  }

 private:
  int Height;
};

const QFont& LabelFontOf(const TOptTree& tree) {
  return dynamic_cast<const QtFontImpl&>(tree.Font->Impl()).Font();
}

// The data set as the option tree holds it, in a control without a window.
std::unique_ptr<TOptTree, void (*)(TOptTree*)> ControlData(DataShape data) {
  std::unique_ptr<TOptTree, void (*)(TOptTree*)> tree(new TOptTree(nullptr, 0, 0),
                                                      [](TOptTree* nodes) {
                                                        nodes->Clear();
                                                        delete nodes;
                                                      });
  tree->InitRoots();
  if (data.Set == DataSet::NumberedGroups)
    BuildNumberedGroupsOf(*tree, BoxStyle::WithBoxes, data.Groups());
  if (data.Set == DataSet::NumberedList)
    BuildNumberedListOf(*tree, BoxStyle::WithBoxes, data.Items);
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

// A press on a row makes its item the current, selected one and shows its
// description, as a press on a line of the control does. The view alone
// does neither when the press is on the check box: its delegate takes that
// press, and the view emits no pressed().
class PeerView::PressSelects final : public QObject {
 public:
  explicit PressSelects(PeerView& peer) : Peer(peer) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto& press = static_cast<const QMouseEvent&>(*event);
    if (press.button() != Qt::LeftButton) return false;
    // The filter sits on the viewport, whose coordinates indexAt expects; a press below the last
    // row gives an invalid index and changes nothing.
    const QModelIndex index = Peer.View->indexAt(press.position().toPoint());
    if (!index.isValid()) return false;
    Peer.View->setCurrentIndex(index);
    Peer.ShowDescription(index);
    // The press goes on to the view, whose delegate still handles the box.
    return false;
  }

 private:
  PeerView& Peer;
};

PeerView::PeerView(QtWindowSystem& system)
    : System(system),
      Dialog(ShowTestDialog(system, "peer")),
      Counter(std::make_unique<PaintCounter>()),
      Presses(std::make_unique<PressSelects>(*this)),
      PlainBars(QStyleFactory::create(QStringLiteral("Windows"))),
      LabelFont(std::make_unique<TOptTree>(nullptr, 0, 0)) {
  Place = PlaceholderPlace(system, *Dialog);
  system.DestroyWindow(Dialog->GetDlgItem(PlaceholderId));
  // Qt paints the first view of a new window only later, on its own; an
  // opening beforehand keeps that out of every measured one.
  Open({});
  Close();
  ExpectSameDataAsControl();
}

// The view goes while the filters and the bar style it uses still exist; the members are destroyed
// only after this body.
PeerView::~PeerView() { Close(); }

void PeerView::ExpectSameDataAsControl() {
  for (const DataShape data : {DataShape{DataSet::NumberedGroups, 32 * DataShape::GroupSize},
                               DataShape{DataSet::NumberedList, 32000}}) {
    Open(data);
    const auto nodes = ControlData(data);
    // The open view is either a tree or a list, so just one of the two comparisons runs per data
    // set.
    if (const auto* tree = dynamic_cast<const QTreeWidget*>(View)) ExpectSameData(*tree, *nodes);
    if (const auto* list = dynamic_cast<const QListWidget*>(View)) ExpectSameData(*list, *nodes);
    Close();
  }
}

void PeerView::Open(DataShape data) {
  if (data.Set == DataSet::NumberedList)
    OpenList(data);
  else
    OpenTree(data);
  View->show();
  // repaint paints at once, where update would only queue it, so the first painting belongs to the
  // opening.
  View->viewport()->repaint();
  Settle();
}

void PeerView::Adopt(QAbstractItemView* view) {
  View = view;
  View->viewport()->installEventFilter(Counter.get());
  View->viewport()->installEventFilter(Presses.get());
  View->setFont(LabelFontOf(*LabelFont));
  // A view does not own its delegate, so the view is made its parent and deletes it.
  View->setItemDelegate(new FixedRowHeight(LabelFont->LineHeight, View));
  // Solid bars like the control's, not Fusion's gradients.
  View->verticalScrollBar()->setStyle(PlainBars.get());
  View->horizontalScrollBar()->setStyle(PlainBars.get());
  View->setGeometry(Place);
}

void PeerView::ShowDescription(const QModelIndex& index) {
  const QByteArray description = index.data(Qt::UserRole).toString().toLatin1();
  System.SetWindowText(Dialog->GetDlgItem(IDC_DESCRIPTION), description.constData());
}

// The items are made apart and inserted at once, the fast way to fill a tree.
void PeerView::OpenTree(DataShape data) {
  auto* tree = new PeerTree(ClientWidget(System, Dialog->HWindow));
  Adopt(tree);
  // Spares the view from measuring each row; it holds because the delegate gives all rows one
  // height.
  tree->setUniformRowHeights(true);
  tree->setHeaderHidden(true);
  if (data.Set == DataSet::NumberedGroups)
    tree->addTopLevelItems(NumberedGroupItems(data.Groups()));
}

void PeerView::OpenList(DataShape data) {
  auto* list = new PeerList(ClientWidget(System, Dialog->HWindow));
  Adopt(list);
  list->setUniformItemSizes(true);
  for (QListWidgetItem* item : NumberedListItems(data.Items)) list->addItem(item);
}

void PeerView::Close() {
  delete View;
  View = nullptr;
  // processEvents outside a running event loop leaves deferred deletions waiting, so they are sent
  // here and do not fall into a later measurement.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Settle();
}

// Looks two levels deep: 32 groups of 1,000 items give 32 * 1,001 = 32,032. With no view open both
// casts give null and the count is 0.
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
  // A list, a group number out of range and a group already in the wanted state are all left
  // alone.
  if (item == nullptr || item->isExpanded() == expanded) return;
  item->setExpanded(expanded);
  Settle();
}

ClickTarget PeerView::BoxTarget(int lineInView) {
  const QModelIndex top = View->indexAt({View->viewport()->width() / 2, 0});
  const int rowHeight = View->visualRect(top).height();
  // The persistent index lets the returned reader work after this call, and it turns invalid, not
  // dangling, if the item goes.
  const QPersistentModelIndex index =
      View->indexAt({View->viewport()->width() / 2, rowHeight * lineInView + rowHeight / 2});
  if (!index.isValid()) return {};
  return {View->viewport(), CheckRectOf(*View, index).center(),
          [index] { return index.data(Qt::CheckStateRole).toInt(); }};
}

ClickTarget PeerView::ScrollBarTarget(ScrollPart part) {
  QScrollBar* bar = View->verticalScrollBar();
  return {bar, ScrollBarPartCentre(bar, part), {}};
}

void PeerView::ScrollToTop() {
  View->verticalScrollBar()->setValue(0);
  Settle();
}

void PeerView::RepaintAll() {
  View->viewport()->repaint();
  Settle();
}

// Each call gives the paints since the last one, across views, as the same counter watches them
// all.
int PeerView::TakePaintCount() {
  const int paints = Counter->Paints;
  Counter->Paints = 0;
  return paints;
}
