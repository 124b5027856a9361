#pragma once
// A small world for option tree tests: the recording window system, a
// dialog window, a tree that records its hooks into the same log, and
// makers for nodes that count themselves.

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "optiontree/node_fields.h"
#include "optiontree/opt_tree.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "tests/support/node_lookup.h"
#include "tests/support/recording_window_system.h"

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

// A node that counts the live instances and notes its own destruction.
class CountedNode : public TOptNode {
 public:
  CountedNode(const char* text, int16_t exclusive, int16_t expanded)
      : TOptNode(text, exclusive, expanded) {
    ++Live;
  }
  CountedNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind)
      : TOptNode(text, exclusive, checked, kind) {
    ++Live;
  }
  ~CountedNode() override {
    --Live;
    Destroyed.push_back(Text);
  }

  static inline int Live = 0;
  static inline std::vector<std::string> Destroyed;
};

inline CountedNode* Item(const char* label, const ItemFields& fields = {}) {
  return NewItem<CountedNode>(label, fields);
}

inline CountedNode* Group(const char* label, std::initializer_list<TOptNode*> children,
                          const GroupFields& fields = {}) {
  return NewGroup<CountedNode>(label, children, fields);
}

// Records the three hooks into the window system's log.
class RecordingTree : public TOptTree {
 public:
  RecordingTree(TWindow* parent, int16_t leafMarkers, int16_t invalidateChanged,
                RecordingWindowSystem& ws)
      : TOptTree(parent, leafMarkers, invalidateChanged), Ws(ws) {}

  void SelectionChanged(TOptNode* node) override {
    Ws.Record(std::string("SelectionChanged(") + node->Text + ")");
  }
  void NodeStateChanged(TOptNode* node) override {
    Ws.Record(std::string("NodeStateChanged(") + node->Text + ")");
  }
  void CheckChanged() override { Ws.Record("CheckChanged()"); }

 private:
  RecordingWindowSystem& Ws;
};

struct TreeHarness {
  static constexpr int PlaceholderId = 101;
  static constexpr int TreeId = 7;

  explicit TreeHarness(int16_t leafMarkers = 1, int16_t invalidateChanged = 1) {
    dialog.Attr.Style = WS_POPUP | WS_VISIBLE;
    dialog.Attr.W = 400;
    dialog.Attr.H = 300;
    ws.NameNextWindow("dialog");
    dialog.Create();
    tree = new RecordingTree(&dialog, leafMarkers, invalidateChanged, ws);
  }
  ~TreeHarness() { tree->Clear(); }
  TreeHarness(const TreeHarness&) = delete;
  TreeHarness& operator=(const TreeHarness&) = delete;

  // Adds the roots and lays the tree out.
  void Build(std::initializer_list<TOptNode*> roots) {
    tree->InitRoots();
    for (TOptNode* root : roots) tree->AddRoot(root);
    tree->Layout();
  }

  // Puts the tree's window over a placeholder with this rectangle, paints
  // it once and starts a fresh log.
  void Show(const TRect& placeholder = {10, 10, 210, 210}) {
    ws.AddControl(dialog.HWindow, PlaceholderId, placeholder, "placeholder");
    ws.NameNextWindow("tree");
    tree->CreateOver(TreeId, PlaceholderId);
    tree->Invalidate(true);
    tree->UpdateWindow();
    ws.ClearLog();
  }

  // Any node of the tree, hidden or not, by its label.
  TOptNode* Node(const std::string& label) const { return FindNode(*tree, label); }

  void Click(TPoint p) { ws.SendMessage(tree->HWindow, WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y)); }
  void ClickBox(const std::string& label) {
    const TRect box = PartRect(*tree, &TOptTree::BoxRect, label);
    Click({box.left + 6, box.top + 6});
  }

  // The entries that show what the control did, without queries and paints.
  std::vector<std::string> Effects() const {
    return ws.LogOf({"InvalidateRect", "UpdateWindow", "ScrollWindow", "SetScroll", "SetFocus",
                     "SelectionChanged", "NodeStateChanged", "CheckChanged", "SetCursor"});
  }

  RecordingWindowSystem ws;
  WindowSystemScope scope{ws};
  TWindow dialog{nullptr};
  RecordingTree* tree = nullptr;  // owned by the dialog
};
