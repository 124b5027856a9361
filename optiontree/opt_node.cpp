#include "optiontree/opt_node.h"

#include <cstring>

#include "optiontree/int16_range.h"

TOptNode::TOptNode(const char* text, int16_t exclusive, int16_t expanded)
    : TOptNode(text, exclusive, expanded, StateUnchecked, KindGreyed) {}

TOptNode::TOptNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind)
    : TOptNode(text, exclusive, 0, checked, kind) {}

TOptNode::TOptNode(const char* text, int16_t exclusive, int16_t expanded, int16_t checked,
                   int16_t kind)
    : Next(nullptr),
      Parent(nullptr),
      LineIndex(-1),
      Expanded(expanded),
      Changed(0),
      Kind(kind),
      CheckState(checked),
      Checked(checked),
      Exclusive(exclusive),
      Prev(nullptr),
      Text() {
  // Longer labels are cut so that the buffer always ends in NUL.
  // Text starts all zero, so copying the characters is enough.
  if (text != nullptr) std::memcpy(Text, text, strnlen(text, TextSize - 1));
}

TOptNode::~TOptNode() { Children.Reset(); }

bool TOptNode::AddChild(TOptNode* child) {
  if (!Children.Append(child)) {
    DeleteBranch(child);
    return false;
  }
  child->Parent = this;
  return true;
}

void TOptNode::InitChildren() { Children.Reset(); }

void TOptNode::DeleteChildren() { Children.DeleteAll(); }

void DeleteBranch(TOptNode* node) {
  node->DeleteChildren();
  delete node;
}
