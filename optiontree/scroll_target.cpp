#include "optiontree/scroll_target.h"

#include "platform/win_types.h"

std::optional<int64_t> ScrollTarget(uint16_t code, int16_t thumb, const ScrollAxis& axis) {
  switch (code) {
    case SB_LINEUP: return axis.Position - axis.LineStep;
    case SB_LINEDOWN: return axis.Position + axis.LineStep;
    case SB_PAGEUP: return axis.Position - axis.PageStep;
    case SB_PAGEDOWN: return axis.Position + axis.PageStep;
    case SB_THUMBPOSITION: return thumb;
    case SB_BOTTOM: return axis.End;
    default: return std::nullopt;
  }
}
