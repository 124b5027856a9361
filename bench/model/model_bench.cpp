// The option tree model beside a QStandardItemModel driven by hand-written
// propagation, at 10k, 100k and 1M nodes: building, checking and
// unchecking the root, toggling the deepest leaf, and heap per node.

#include <benchmark/benchmark.h>

#include <OptionTree/option_tree_model.h>

#include <QApplication>
#include <QTreeView>
#include <memory>
#include <string>
#include <vector>

#include "bench/heap_in_use.h"
#include "bench/model/peer_tree.h"
#include "bench/model/tree_shape.h"

namespace {

// Appends the nodes in number order, so that a parent's index is already in the list when its
// children ask for it. The plain indexes, Leaf among them, rely on rows being only appended, never
// removed or moved.
struct ModelTree {
  explicit ModelTree(std::size_t size) {
    std::vector<QModelIndex> indexes;
    indexes.reserve(size);
    for (std::size_t node = 0; node < size; ++node) {
      // Node 0 must not reach ParentOf: the unsigned 0 - 1 would wrap to a huge position. Node 23
      // gets (23 - 1) / 10 = parent 2.
      const QModelIndex parent = node > 0 ? indexes[ParentOf(node)] : QModelIndex();
      const QString label = QStringLiteral("Node %1").arg(node);
      const QString key = QStringLiteral("n%1").arg(node);
      // Whether a node is a group has to be known before its children exist, hence from the size:
      // of 10,000 nodes, 999 is the last group (9,991 < 10,000) and 1,000 the first item (10,001).
      indexes.push_back(HasChildren(node, size) ? Model.appendGroup(parent, label, key)
                                                : Model.appendItem(parent, label, key));
    }
    Leaf = indexes.back();
  }
  QModelIndex Root() const { return Model.index(0, 0); }
  void SetState(const QModelIndex& index, Qt::CheckState state) {
    Model.setData(index, state, Qt::CheckStateRole);
  }

  OptionTreeModel Model;
  QModelIndex Leaf;
};

// What the benchmark templates ask of a side: a Tree built from a size, Root and Leaf giving the
// handle that Set takes, and Model for a view. The side is chosen at compile time, which adds no
// virtual call.
struct PeerSide {
  using Tree = PeerTree;
  static auto Root(const PeerTree& tree) { return tree.Root(); }
  static auto Leaf(const PeerTree& tree) { return tree.DeepestLeaf(); }
  static QAbstractItemModel* Model(PeerTree& tree) { return tree.ItemModel(); }
  static void Set(PeerTree&, QStandardItem* item, Qt::CheckState state) {
    PeerTree::SetState(item, state);
  }
};

struct ModelSide {
  using Tree = ModelTree;
  static QModelIndex Root(const ModelTree& tree) { return tree.Root(); }
  static QModelIndex Leaf(const ModelTree& tree) { return tree.Leaf; }
  static QAbstractItemModel* Model(ModelTree& tree) { return &tree.Model; }
  static void Set(ModelTree& tree, const QModelIndex& index, Qt::CheckState state) {
    tree.SetState(index, state);
  }
};

// The rules core alone, without the model's signals.
struct CoreSide {
  // Without a Model function beside it, this tree cannot be used with SetRootInView.
  struct Tree {
    explicit Tree(std::size_t size) {
      std::vector<OptionTree::Node*> nodes;
      nodes.reserve(size);
      for (std::size_t node = 0; node < size; ++node)
        nodes.push_back(Core.append(node > 0 ? nodes[ParentOf(node)] : nullptr,
                                    {"Node " + std::to_string(node), "n" + std::to_string(node)}));
      Leaf = nodes.back();
    }
    OptionTree::Tree Core;
    OptionTree::Node* Leaf;
  };
  static OptionTree::Node* Root(const Tree& tree) { return tree.Core.topLevel(0); }
  static OptionTree::Node* Leaf(const Tree& tree) { return tree.Leaf; }
  static void Set(Tree& tree, OptionTree::Node* node, Qt::CheckState state) {
    // DoNotOptimize keeps the unused result alive, so the compiler cannot drop the work that leads
    // to it. Any state but Checked becomes Unchecked.
    benchmark::DoNotOptimize(tree.Core.setState(node, state == Qt::Checked
                                                          ? OptionTree::CheckState::Checked
                                                          : OptionTree::CheckState::Unchecked));
  }
};

std::size_t Size(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

template <typename Side>
void Build(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    // The growth across the construction is divided by the nodes: 5,000,000 bytes more for 10,000
    // nodes give 500. Each round overwrites the figure, so the counter shows the last one.
    const std::size_t before = HeapInUse();
    auto tree = std::make_unique<typename Side::Tree>(Size(state));
    bytes = static_cast<double>(HeapInUse() - before) / static_cast<double>(Size(state));
    // The tree is freed with the clock stopped; left to the end of the scope, its destruction
    // would be timed.
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  state.counters["heap_per_node"] = bytes;
}

// Each round sets the root to one state; the way back is not timed.
template <typename Side, Qt::CheckState To>
void SetRoot(benchmark::State& state) {
  typename Side::Tree tree(Size(state));
  constexpr Qt::CheckState back = To == Qt::Checked ? Qt::Unchecked : Qt::Checked;
  // The starting point has to be the opposite state, or the first timed round could find nothing
  // to change: a new peer tree, say, is already unchecked when UncheckRoot begins.
  Side::Set(tree, Side::Root(tree), back);
  for (auto _ : state) {
    Side::Set(tree, Side::Root(tree), To);
    state.PauseTiming();
    Side::Set(tree, Side::Root(tree), back);
    state.ResumeTiming();
  }
}

// The same in a shown tree view whose first level is expanded, as a user
// would wait for it.
template <typename Side, Qt::CheckState To>
void SetRootInView(benchmark::State& state) {
  // Declared before the view, so that the view is destroyed first and does not outlive its model.
  typename Side::Tree tree(Size(state));
  QTreeView view;
  view.setModel(Side::Model(tree));
  view.expand(view.model()->index(0, 0));
  view.show();
  QCoreApplication::processEvents();
  constexpr Qt::CheckState back = To == Qt::Checked ? Qt::Unchecked : Qt::Checked;
  Side::Set(tree, Side::Root(tree), back);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    Side::Set(tree, Side::Root(tree), To);
    QCoreApplication::processEvents();
    state.PauseTiming();
    Side::Set(tree, Side::Root(tree), back);
    // Handles what the way back has queued while the clock stands; otherwise the next timed round
    // would pay for it.
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// Checked and unchecked in turn: each round is one toggle.
template <typename Side>
void ToggleDeepLeaf(benchmark::State& state) {
  // At 10,000 nodes the leaf 9,999 has four ancestors, 999, 99, 9 and 0, so a toggle has a short
  // way up however broad the tree is.
  typename Side::Tree tree(Size(state));
  bool checked = false;
  for (auto _ : state) {
    checked = !checked;
    Side::Set(tree, Side::Leaf(tree), checked ? Qt::Checked : Qt::Unchecked);
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Build<ModelSide>)->Name("Model/Build")->Apply(Sizes)->Iterations(3);
BENCHMARK(Build<PeerSide>)->Name("Peer/Build")->Apply(Sizes)->Iterations(3);
BENCHMARK(SetRoot<ModelSide, Qt::Checked>)->Name("Model/CheckRoot")->Apply(Sizes);
BENCHMARK(SetRoot<PeerSide, Qt::Checked>)->Name("Peer/CheckRoot")->Apply(Sizes);
BENCHMARK(SetRoot<ModelSide, Qt::Unchecked>)->Name("Model/UncheckRoot")->Apply(Sizes);
BENCHMARK(SetRoot<PeerSide, Qt::Unchecked>)->Name("Peer/UncheckRoot")->Apply(Sizes);
BENCHMARK(SetRoot<CoreSide, Qt::Checked>)->Name("Core/CheckRoot")->Apply(Sizes);
BENCHMARK(SetRootInView<ModelSide, Qt::Checked>)->Name("Model/CheckRootInView")->Apply(Sizes);
BENCHMARK(SetRootInView<PeerSide, Qt::Checked>)->Name("Peer/CheckRootInView")->Apply(Sizes);
BENCHMARK(ToggleDeepLeaf<ModelSide>)->Name("Model/ToggleDeepLeaf")->Apply(Sizes);
BENCHMARK(ToggleDeepLeaf<PeerSide>)->Name("Peer/ToggleDeepLeaf")->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QApplication, which picks its platform plugin when constructed. A value
  // already set stays.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
