#pragma once
// The test application's node: an option with a description text that the
// dialog shows when the node is selected.

#include <cstdint>

#include "optiontree/opt_node.h"

class TMyOptNode : public TOptNode {
 public:
  static constexpr int DescriptionSize = 80;

  // Group form; the node describes itself with its label until told otherwise.
  TMyOptNode(const char* text, int16_t exclusive, int16_t expanded);
  // Item form.
  TMyOptNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind);

  // Copies the text, cut to DescriptionSize - 1 characters.
  void SetDescription(const char* text);

  char Description[DescriptionSize];

 private:
  // The label as description, copied from Text when Text holds all of it.
  void DescribeWithLabel(const char* text);
};
