#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/data_sets/my_opt_node.h"

namespace {

// A buffer holds the first characters of the text that fit before its last
// byte, and zeros after them to its end.
void ExpectHolds(const char* buffer, size_t size, const std::string& text) {
  const std::string expected = text.substr(0, size - 1);
  EXPECT_EQ(std::string(buffer), expected);
  for (size_t i = expected.size(); i < size; ++i) EXPECT_EQ(buffer[i], '\0') << i;
}

}  // namespace

// Labels around the label's and the description's limits, in both forms.
TEST(MyOptNodeTest, DescribesItselfWithItsLabelCutOnlyAtTheDescriptionsOwnLimit) {
  for (const size_t length : {0, 1, 5, 38, 39, 40, 41, 79, 80, 120}) {
    SCOPED_TRACE(length);
    std::string label;
    for (size_t i = 0; i < length; ++i) label += static_cast<char>('a' + i % 26);
    const TMyOptNode group(label.c_str(), 0, 1);
    const TMyOptNode item(label.c_str(), 0, 1, KindActive);
    for (const TMyOptNode* node : {&group, &item}) {
      ExpectHolds(node->Text, TOptNode::TextSize, label);
      ExpectHolds(node->Description, TMyOptNode::DescriptionSize, label);
    }
  }
}

TEST(MyOptNodeTest, ANodeWithoutLabelHasEmptyLabelAndDescription) {
  const TMyOptNode node(nullptr, 0, 0, KindActive);
  ExpectHolds(node.Text, TOptNode::TextSize, "");
  ExpectHolds(node.Description, TMyOptNode::DescriptionSize, "");
}
