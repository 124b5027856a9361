#pragma once
// What a window tells assistive technology (screen readers), free of any
// toolkit: its role and, for a window that draws its own items, those items
// with their names, states and actions. The backend bridges this to the
// desktop's accessibility interfaces and asks for it when a reader asks.

#include <cstdint>
#include <string>

#include "platform/geometry.h"

enum class AccessibleRole : uint8_t {
  Client,  // a plain area of a window
  Frame,   // a top-level main window
  Dialog,
  Tree,
};

// What an item offers a reader to do, each the same as a click on its part.
enum class AccessibleAction : uint8_t {
  Toggle,    // the item's check box; a box that cannot change refuses it
  Expand,    // open the item's branch
  Collapse,  // close the item's branch
  Select,    // make it the selected item
};
constexpr int AccessibleActionCount = 4;

constexpr uint8_t ActionBit(AccessibleAction action) {
  return static_cast<uint8_t>(1u << static_cast<unsigned>(action));
}

enum class CheckMark : uint8_t { Unchecked, Checked, Mixed };

struct AccessibleItem {
  std::string Name;                        // in the program's code page
  std::string Description;                 // in the program's code page
  int Level = 1;                           // 1 for a top-level item
  int PositionInSet = 1;                   // 1 for the first of its siblings
  int SetSize = 1;                         // the number of its siblings, itself included
  bool Checkable = false;                  // has a check box
  bool ReadOnly = false;                   // the box is there but cannot change
  CheckMark Check = CheckMark::Unchecked;  // Unchecked for an item without a box
  bool Expandable = false;
  bool Expanded = false;
  bool Selected = false;
  uint8_t Actions = 0;  // ActionBit of each action it offers

  bool Offers(AccessibleAction action) const { return (Actions & ActionBit(action)) != 0; }
};

// The items a window draws itself, by index from 0.
class AccessibleContent {
 public:
  virtual ~AccessibleContent() = default;
  // What a reader calls the whole, in the program's code page.
  virtual std::string Name() const = 0;
  virtual int ItemCount() = 0;
  // Index must lie in [0, ItemCount()).
  virtual AccessibleItem Item(int index) = 0;
  // The index of the selected item; -1 when none is selected or it is not among the items.
  virtual int SelectedItem() = 0;
  // The item's rectangle in client coordinates, from where a click on it
  // acts to its right end; empty for an index out of range.
  virtual TRect ItemBounds(int index) = 0;
  // The index of the item whose bounds hold the client point, or -1.
  virtual int ItemAt(const TPoint& point) = 0;
  // Does what a click on the action's part does; false, doing nothing, for an
  // index out of range or an action the item does not offer.
  virtual bool DoAction(int index, AccessibleAction action) = 0;
};

// What changed in a window that a reader may have read: announced to the
// backend after the window has done its own work.
enum class AccessibleEvent : uint8_t {
  SelectionChanged,  // the item is now the selected one
  SelectionLeft,     // the item was the selected one and is no longer
  StateChanged,      // the item's check state changed
  ExpandedChanged,   // the item's branch opened or closed
  ItemsChanged,      // items came or went; indices may mean other items now
};
