#include "app/data_sets/my_opt_node.h"

#include <cstring>

static_assert(TMyOptNode::DescriptionSize >= TOptNode::TextSize);

// Description is filled whole by DescribeWithLabel.
TMyOptNode::TMyOptNode(const char* text, int16_t exclusive, int16_t expanded)
    : TOptNode(text, exclusive, expanded) {
  DescribeWithLabel(text);
}

TMyOptNode::TMyOptNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind)
    : TOptNode(text, exclusive, checked, kind) {
  DescribeWithLabel(text);
}

// Text ends in zeros up to its size, so a label that fits is copied as a
// whole buffer, with no second pass over its characters. Only a label that
// filled Text may go on beyond it (its first TextSize - 1 characters are
// then all there, so the next one may be read).
void TMyOptNode::DescribeWithLabel(const char* text) {
  if (Text[TextSize - 2] != '\0' && text[TextSize - 1] != '\0') {
    SetDescription(text);
    return;
  }
  std::memcpy(Description, Text, TextSize);
  std::memset(Description + TextSize, 0, DescriptionSize - TextSize);
}

void TMyOptNode::SetDescription(const char* text) {
  // The same bytes as strncpy and a final NUL, without its byte-by-byte padding.
  const char* from = text ? text : "";
  const size_t length = strnlen(from, DescriptionSize - 1);
  std::memcpy(Description, from, length);
  std::memset(Description + length, 0, DescriptionSize - length);
}
