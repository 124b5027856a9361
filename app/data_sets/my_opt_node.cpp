#include "app/data_sets/my_opt_node.h"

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
  // The same bytes as strncpy and a final NUL, without its byte-by-byte padding.
  const char* from = text ? text : "";
  const size_t length = strnlen(from, DescriptionSize - 1);
  std::memcpy(Description, from, length);
  std::memset(Description + length, 0, DescriptionSize - length);
}
