/*
 * Makes option nodes that hold their own copy of a description, at first the label.
 */
#include "app/my_opt_node.h"

#include <cstring>

TMyOptNode::TMyOptNode(const char* text, int16_t exclusive, int16_t expanded)
    : TOptNode(text, exclusive, expanded), Description() {
  SetDescription(text);
}

TMyOptNode::TMyOptNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind)
    : TOptNode(text, exclusive, checked, kind), Description() {
  SetDescription(text);
}

void TMyOptNode::SetDescription(const char* text) {
  // Null becomes an empty text. strncpy writes no final zero when the text fills its limit, so the
  // next line sets one.
  std::strncpy(Description, text ? text : "", DescriptionSize - 1);
  Description[DescriptionSize - 1] = '\0';
}
