// The indicators a status bar shows for the bits of its mode mask.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application/mode_indicators.h"

namespace {

TEST(ModeIndicatorsTest, OneIndicatorPerSetBitInBitOrder) {
  auto texts = [](UINT modes) {
    std::vector<std::string> shown;
    for (const ModeIndicatorKind& kind : ModeIndicatorsOf(modes)) shown.push_back(kind.Text);
    return shown;
  };
  EXPECT_EQ(texts(0x1E), (std::vector<std::string>{"CAPS", "NUM", "SCRL", "OVR"}));
  EXPECT_EQ(texts(0x3F), (std::vector<std::string>{"EXT", "CAPS", "NUM", "SCRL", "OVR", "REC"}));
  EXPECT_EQ(texts(ExtendSelection | RecordingMacro | 0x40),
            (std::vector<std::string>{"EXT", "REC"}));
  EXPECT_TRUE(texts(0).empty());
}

}  // namespace
