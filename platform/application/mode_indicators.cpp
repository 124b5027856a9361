/*
 * Turns a mask of mode bits into the list of indicators to show, pairing each known set bit with
 * its text and toggle key by position.
 */
#include "platform/application/mode_indicators.h"

#include <array>
#include <sstream>

namespace {

constexpr const char* IndicatorTexts = "EXT|CAPS|NUM|SCRL|OVR|REC";
constexpr std::array<UINT, 6> IndicatorKeys = {0, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL, VK_INSERT, 0};

}  // namespace

std::vector<ModeIndicatorKind> ModeIndicatorsOf(UINT modes) {
  std::vector<ModeIndicatorKind> indicators;
  std::istringstream texts(IndicatorTexts);
  std::string text;
  // The text is read even when its bit is clear, which keeps texts and keys in step: mask 0x06
  // skips "EXT" and yields CAPS and NUM.
  for (size_t bit = 0; bit < IndicatorKeys.size() && std::getline(texts, text, '|'); ++bit) {
    const auto mode = static_cast<TModeIndicator>(1u << bit);
    if (modes & mode) indicators.push_back({mode, text, IndicatorKeys[bit]});
  }
  return indicators;
}
