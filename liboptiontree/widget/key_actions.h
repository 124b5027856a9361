#pragma once
// The widget's key map: which action a key press asks for.

#include <Qt>

class QKeyEvent;

enum class KeyAction {
  None,
  Previous,
  Next,
  First,
  Last,
  PageUp,
  PageDown,
  ExpandOrFirstChild,
  CollapseOrParent,
  Toggle,
  Expand,
  Collapse,
  ExpandBranch,
};

KeyAction KeyActionOf(const QKeyEvent& event);
