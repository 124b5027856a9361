// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order, and the runs of adjacent
// rows. One walk along each parent's chain of segments does it; the cost
// follows the changes, not the tree.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "tree_nodes.h"

namespace OptionTree {

namespace {

// Gathers the changes of one group, in the order given, into runs of
// adjacent rows, keeping the open run in locals until it ends.
class RunCollector {
 public:
  RunCollector(std::vector<RowRun>& into, NodeRecord* groupParent)
      : runs(into), above(groupParent) {}

  // Changes of rows first to last, one after the other.
  void add(std::size_t first, std::size_t last, std::size_t change) {
    if (open && first == lastRow + 1) {
      lastRow = last;
      return;
    }
    if (open) {
      if (first <= lastRow) inRowOrder = false;
      push();
    }
    open = true;
    firstRow = first;
    lastRow = last;
    firstChange = change;
  }
  void add(std::size_t row, std::size_t change) { add(row, row, change); }
  // Whether each change came after the one before it in row order, so
  // that no node came twice either.
  bool close() {
    if (open) push();
    open = false;
    return inRowOrder;
  }

 private:
  void push() {
    runs.push_back({above->up != nullptr ? above : nullptr, above->children[firstRow],
                    above->children[lastRow], firstRow, lastRow, firstChange});
  }

  std::vector<RowRun>& runs;
  NodeRecord* above;  // the hidden root for top-level rows
  bool open = false;
  bool inRowOrder = true;
  std::size_t firstRow = 0;
  std::size_t lastRow = 0;
  std::size_t firstChange = 0;
};

// A large action grows its scratch arrays once, to the bound at least:
// each step of doubling would copy what is there into memory that is new
// to the process, and a page fault on every page of it costs more than the
// rules that fill it. Left unwritten beyond the first used entries, the
// new ones cost no pass of their own.
template <typename T>
void Grow(std::unique_ptr<T[]>& array, std::uint32_t used, std::uint32_t& capacity,
          std::size_t bound) {
  const std::uint64_t wanted =
      capacity == 0 ? 64 : std::max<std::uint64_t>(2 * std::uint64_t{capacity}, bound);
  capacity = static_cast<std::uint32_t>(std::min<std::uint64_t>(wanted, TreeNodes::NoTouch));
  auto grown = std::make_unique_for_overwrite<T[]>(capacity);
  std::copy_n(array.get(), used, grown.get());
  array = std::move(grown);
}

}  // namespace

void TreeNodes::growNotes() { Grow(touched, noteCount, noteCapacity, noteBound); }

// Each segment holds at least one note: the same bound serves.
void TreeNodes::growSegments() { Grow(segments, segmentCount, segmentCapacity, noteBound); }

void TreeNodes::chainSegments() {
  for (std::uint32_t s = 0; s != segmentCount; ++s) {
    Segment& segment = segments[s];
    segment.count = (s + 1 != segmentCount ? segments[s + 1].first : noteCount) - segment.first;
    std::uint32_t& group = segment.parent->children.counts().reportGroup;
    if (group == 0) {
      groups.push_back({segment.parent, s, s});
      group = static_cast<std::uint32_t>(groups.size());
    } else {
      segments[std::exchange(groups[group - 1].last, s)].next = s;
    }
  }
}

// A node stored more than once in one action has a note each time: the
// first one's state before and the last one's after make its change, if
// any. Rare: only an exclusive clear passes nodes through a state twice.
void TreeNodes::collectMerged(const Group& group, ChangeReport& report, bool withChanges,
                              std::size_t& changeCount) {
  std::vector<const Touch*> notes;
  for (std::uint32_t s = group.first; s != NoTouch; s = segments[s].next)
    for (std::uint32_t n = 0; n != segments[s].count; ++n)
      notes.push_back(touched.get() + segments[s].first + n);
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Touch* a, const Touch* b) { return a->row < b->row; });
  RunCollector collector(report.runs, group.parent);
  for (auto first = notes.begin(); first != notes.end();) {
    auto last = first;
    while (last + 1 != notes.end() && last[1]->row == (*first)->row) ++last;
    if ((*first)->before != (*last)->after) {
      collector.add((*first)->row, changeCount++);
      if (withChanges)
        report.changes.push_back({group.parent->children[(*first)->row], (*first)->before});
    }
    first = last + 1;
  }
  collector.close();
}

// One loop for each detail, so that leaving out the changes costs no test
// per note.
template <bool WithChanges>
void TreeNodes::collectGroups(ChangeReport& report) {
  std::vector<RowRun>& runs = report.runs;
  std::size_t changeCount = 0;
  for (const Group& group : groups) {
    const std::size_t groupChanges = changeCount;
    const std::size_t groupRuns = runs.size();
    RunCollector collector(runs, group.parent);
    // Every note is a change of state: the rules store only those.
    for (std::uint32_t s = group.first; s != NoTouch; s = segments[s].next) {
      const Touch* notes = touched.get() + segments[s].first;
      const std::uint32_t count = segments[s].count;
      if constexpr (WithChanges)
        for (std::uint32_t n = 0; n != count; ++n)
          report.changes.push_back({group.parent->children[notes[n].row], notes[n].before});
      // Most segments are the leaves of a parent, row after row: one run.
      std::uint32_t following = 1;
      while (following != count && notes[following].row == notes[0].row + following) ++following;
      if (following == count) {
        collector.add(notes[0].row, notes[count - 1].row, changeCount);
        changeCount += count;
        continue;
      }
      for (std::uint32_t n = 0; n != count; ++n) collector.add(notes[n].row, changeCount++);
    }
    // A set reaches a parent's children in row order, each once; an
    // exclusive node clears later siblings before it is stored itself.
    if (!collector.close()) {
      if constexpr (WithChanges) report.changes.resize(groupChanges);
      changeCount = groupChanges;
      runs.resize(groupRuns);
      collectMerged(group, report, WithChanges, changeCount);
    }
    group.parent->children.counts().reportGroup = 0;
  }
}

ChangeReport TreeNodes::finish(ReportDetail detail) {
  ChangeReport report{reportOrigin, {}, {}};
  chainSegments();
  // Each group with a change gives at least one run, most give one.
  report.runs.reserve(groups.size());
  if (detail == ReportDetail::ChangesAndRuns) {
    // Reserved, not resized: an entry is written once, never zeroed first.
    report.changes.reserve(noteCount);
    collectGroups<true>(report);
  } else {
    collectGroups<false>(report);
  }
  groups.clear();
  segmentCount = 0;
  noteCount = 0;
  return report;
}

}  // namespace OptionTree
