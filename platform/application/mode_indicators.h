#pragma once
// The key-state indicators a status bar can show: one per bit of its mode
// mask, in bit order, named by the framework's indicator texts
// "EXT|CAPS|NUM|SCRL|OVR|REC".

#include <string>
#include <vector>

#include "platform/win_types.h"

enum TModeIndicator : UINT {
  ExtendSelection = 0x01,
  CapsLock = 0x02,
  NumLock = 0x04,
  ScrollLock = 0x08,
  Overtype = 0x10,
  RecordingMacro = 0x20,
};

struct ModeIndicatorKind {
  TModeIndicator Mode;
  std::string Text;
  // The toggle key whose state the indicator shows; 0 for the modes that no
  // key of this platform reports (extended selection, macro recording),
  // which stay off.
  UINT ToggleKey;
};

// The indicators of the set bits; bits above REC are ignored.
std::vector<ModeIndicatorKind> ModeIndicatorsOf(UINT modes);
