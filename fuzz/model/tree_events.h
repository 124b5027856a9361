#pragma once
// The events of a randomized run: left clicks anywhere (aimed at the parts
// of a line, near the client area, at the extreme 16-bit coordinates, or
// anywhere at all), scroll messages with any code and thumb on either bar,
// and expand or collapse requests on any node.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/model/choice_source.h"
#include "fuzz/model/tree_world.h"

enum class EventKind { Click, VScroll, HScroll, ToggleExpand };

struct TreeEvent {
  EventKind Kind = EventKind::Click;
  TPoint Point;              // Click
  uint16_t Code = 0;         // VScroll, HScroll
  int16_t Thumb = 0;         // VScroll, HScroll
  TOptNode* Node = nullptr;  // ToggleExpand
};

// The tree's lines and nodes as the last event left them, walked once for
// everything that looks at them.
struct TreeWalk {
  std::vector<TOptNode*> Lines;  // DisplayOrder
  std::vector<TOptNode*> Nodes;  // AllNodes, which no event changes
};

TreeEvent NextEvent(const TreeWorld& world, const TreeWalk& walk, ChoiceSource& choices);
// Delivers the event as the window system would: clicks and scrolls as
// messages to the tree's window, requests as calls.
void Send(TreeWorld& world, const TreeEvent& event);
std::string Describe(const TreeEvent& event);
