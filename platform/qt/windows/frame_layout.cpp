/*
 * Cuts a window's outer rectangle from the outside in: border, menu bar, scroll bars, then the
 * client area.
 */
#include "platform/qt/windows/frame_layout.h"

#include <algorithm>

FrameLayout LayOutFrame(TSize outer, FrameParts parts, int barExtent) {
  const int inset = parts.Border ? 1 : 0;
  const int right = std::max(inset, outer.cx - inset);
  const int bottom = std::max(inset, outer.cy - inset);
  const int menuBottom = std::min(bottom, inset + std::max(0, parts.MenuHeight));
  const TRect inner{inset, menuBottom, right, bottom};
  // The max keeps the edges in order: 3 wide with a border and a bar of 16, inner runs from 1 to 2
  // and clientRight is max(1, -14) = 1.
  const int clientRight = std::max(inner.left, inner.right - (parts.VertBar ? barExtent : 0));
  const int clientBottom = std::max(inner.top, inner.bottom - (parts.HorzBar ? barExtent : 0));

  FrameLayout layout;
  // A bordered 200 x 100 window with a menu of 20 and two bars of 16 gets the client {1, 21, 183,
  // 83} and the corner {183, 83, 199, 99}.
  layout.Client = {inner.left, inner.top, clientRight, clientBottom};
  if (parts.MenuHeight > 0) layout.MenuBar = {inset, inset, right, menuBottom};
  if (parts.VertBar) layout.VertBar = {clientRight, inner.top, inner.right, clientBottom};
  if (parts.HorzBar) layout.HorzBar = {inner.left, clientBottom, clientRight, inner.bottom};
  if (parts.VertBar && parts.HorzBar)
    layout.Corner = {clientRight, clientBottom, inner.right, inner.bottom};
  return layout;
}
