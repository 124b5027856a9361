#pragma once
// A dialog with one option tree in place of its placeholder, on the
// recording window system, with the tree's hooks counted: the world in which
// randomized runs and the fuzzer send their events.

#include <functional>

#include "fuzz/model/choice_source.h"
#include "optiontree/opt_tree.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "tests/support/recording_window_system.h"

class CountingTree : public TOptTree {
 public:
  using TOptTree::TOptTree;

  void SelectionChanged(TOptNode*) override { ++Selections; }
  void NodeStateChanged(TOptNode*) override { ++StateReports; }
  void CheckChanged() override { ++CheckReports; }

  int Selections = 0;
  int StateReports = 0;
  int CheckReports = 0;
};

struct WorldSettings {
  TRect Placeholder{10, 10, 210, 210};
  int16_t LeafMarkers = 1;
  int16_t InvalidateChanged = 1;
  int BaseUnitHeight = 16;  // the line height is 9/8 of it
};

// Any of a few window sizes (from smaller than a line to 400 x 300), line
// heights (0, 1 and the 16-bit limit among them) and both settings of each
// flag.
WorldSettings RandomWorldSettings(ChoiceSource& choices);

class TreeWorld {
 public:
  explicit TreeWorld(const WorldSettings& settings);
  // Deletes the nodes, as the dialog's clean-up does.
  ~TreeWorld();
  TreeWorld(const TreeWorld&) = delete;
  TreeWorld& operator=(const TreeWorld&) = delete;

  // Builds the tree (the builder calls InitRoots), lays it out, puts its
  // window over the placeholder and paints it once.
  void Show(const std::function<void(TOptTree&)>& build);

  CountingTree& Tree() const { return *OptionTree; }
  RecordingWindowSystem& Ws() { return Recording; }
  const RecordingWindowSystem& Ws() const { return Recording; }

 private:
  RecordingWindowSystem Recording;
  WindowSystemScope Scope{Recording};
  TWindow Dialog{nullptr};
  TRect Placeholder;
  CountingTree* OptionTree = nullptr;  // owned by the dialog
};
