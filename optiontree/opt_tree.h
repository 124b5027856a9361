#pragma once
// The option tree control: a child window that shows a tree of option nodes
// one per line, each with an optional check box, an expand button or leaf
// marker, and a label. Clicks select a node, toggle its box with the
// check-state rules, or expand and collapse its branch. Derived classes learn
// of changes only through the three virtual hooks at the end.
//
// The class is defined over the files of this folder, one group each:
//   opt_tree.cpp         construction, the node tree, the hooks, the response table
//   check_rules.cpp      check-state rules
//   visible_lines.cpp    visible lines, numbering, widths, expanding
//   scrolling.cpp        scroll bars and scrolling
//   node_geometry.cpp    geometry of a node's line, invalidating a line
//   node_painting.cpp    painting
//   window_creation.cpp  the window, made over a placeholder (CreateOver)
//   mouse_input.cpp      the mouse: hit test, selecting, clicking on a part
// and its accessible lines are TOptTreeAccessible (opt_tree_accessible.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "OptionTree/check_rules.h"
#include "optiontree/classic_nodes.h"
#include "optiontree/line_geometry.h"
#include "optiontree/node_list.h"
#include "optiontree/opt_node.h"
#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/response_table.h"
#include "platform/window.h"

// What a point of the client area lies on (HitTest).
constexpr int16_t HitLabel = 0;
constexpr int16_t HitBox = 1;     // the box of an active node
constexpr int16_t HitButton = 2;  // the button of a node with children
constexpr int16_t HitNothing = 3;

class TOptTreeAccessible;

class TOptTree : public TWindow {
 public:
  // A control without a window; CreateOver makes the window.
  TOptTree(TWindow* parent, int16_t leafMarkers, int16_t invalidateChanged);
  // Deletes the font; the nodes must have been deleted with Clear before.
  ~TOptTree() override;

  int16_t LineHeight;           // pixels per line
  int16_t TopLine = 0;          // line at the top of the view, 0 to LineCount
  int16_t LeftOffset = 0;       // horizontal scroll position in pixels
  int16_t MaxWidth = 0;         // widest right edge of a visible label
  int16_t LineCount = 0;        // number of visible nodes
  int16_t InvalidateChanged;    // set: a toggle repaints changed lines one by one
  int16_t LeafMarkers;          // set: childless nodes show the leaf marker
  std::unique_ptr<TFont> Font;  // the labels' font, for measuring and drawing
  TOptNode* TopNode = nullptr;  // the node on TopLine, a cache
  TOptNode* Selected = nullptr;
  NodeList Roots;

  // The node tree.
  void InitRoots();
  // Takes the node in any case: a full root list refuses it (false) and
  // deletes it with its descendants.
  bool AddRoot(TOptNode* node);
  // Deletes every node and forgets every line, width and pointer into them.
  void Clear();

  // Check-state rules.
  void SetChecked(TOptNode* node, int16_t value, int16_t propagate);
  void ClearSiblings(TOptNode* node);
  void ToggleCheck(TOptNode* node);
  void ForEachChanged(void (TOptTree::*action)(TOptNode*));
  void NotifyChanged(TOptNode* node);

  // Visible lines: the pre-order of the nodes whose ancestors are expanded.
  TOptNode* FirstVisible() const;
  TOptNode* NextVisible(const TOptNode* node) const;
  TOptNode* PrevVisible(const TOptNode* node) const;
  TOptNode* NextSibling(const TOptNode* node) const;
  TOptNode* PrevSibling(const TOptNode* node) const;
  // The node on a line, or null beyond the last; shows the wait cursor for
  // long walks.
  TOptNode* NodeAtLine(int16_t line) const;
  void Renumber();
  void CountLines();
  void ComputeMaxWidth();
  // The three walks after the lines changed; the accessible lines are listed
  // again when next asked for.
  void RelistLines();
  // Prepares a freshly built tree for display; needs no window.
  void Layout();
  void ToggleExpand(TOptNode* node);

  // Scrolling.
  void UpdateScrollBars();
  void EvHScroll(uint16_t code, int16_t thumb);
  void EvVScroll(uint16_t code, int16_t thumb);

  // Geometry of a node's line, in client coordinates.
  void LineRect(const TOptNode* node, TRect& rect) const;
  void BoxRect(const TOptNode* node, TRect& rect) const;
  void ButtonRect(const TOptNode* node, TRect& rect) const;
  void TextRect(const TOptNode* node, TRect& rect) const;
  // The label's right end in document coordinates.
  int16_t RightEdge(const TOptNode* node) const;
  // Marks the node's line for repainting, without erasing.
  void InvalidateNode(const TOptNode* node);

  // Painting.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void PaintNode(TDC& dc, const TOptNode* node) const;

  // Window and mouse.
  // Creates the window in place of the parent's control placeholderId,
  // taking its position and size, and gives it the id.
  void CreateOver(int16_t id, int16_t placeholderId);
  void EvLButtonDown(UINT modKeys, const TPoint& point);
  // Classifies a client point; node receives the line's node whenever the
  // point lies on a line.
  int16_t HitTest(const TPoint& point, TOptNode*& node) const;
  void Select(TOptNode* node);
  // What a click on that part of the node's line does (a HitTest result),
  // the focus taken first, for callers that have no point: a screen reader.
  void ClickOnPart(int16_t part, TOptNode* node);

  bool IsSelected(const TOptNode* node) const { return node == Selected; }
  TOptNode* GetSelected() const { return Selected; }

  static const TResponseTable& ResponseTable();
  bool Find(TEventInfo& info) override;

  // Hooks for derived classes; empty here.
  virtual void SelectionChanged(TOptNode* node);
  virtual void NodeStateChanged(TOptNode* node);
  virtual void CheckChanged();
  // The node's longer text that a screen reader reads besides its label; none here.
  virtual const char* NodeDescription(const TOptNode& node) const;

  AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Tree; }
  AccessibleContent* GetAccessibleContent() override;

 private:
  // The part of a click, once the point is classified.
  void ActOnPart(int16_t part, TOptNode* node);
  LinePlacement PlacementOf(const TOptNode* node) const;
  TSize LabelExtent(const TOptNode* node) const;
  // All parts of the line with one measurement of the label.
  LineRects LinePartsOf(const TOptNode* node) const;
  // How many whole lines fit into a height; none when lines have no height.
  int LinesIn(int pixels) const;

  friend struct ClassicNodes;

  ClassicNodes Nodes{*this};
  OptionTree::CheckRules<ClassicNodes> Rules{Nodes};
  // The nodes whose Changed mark is set, each once, in the order they were marked.
  std::vector<TOptNode*> ChangedNodes;
  std::unique_ptr<TOptTreeAccessible> Accessible;
};
