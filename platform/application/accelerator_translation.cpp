/*
 * Turns a key message into a WM_COMMAND for a window. The modifier states are read first and
 * handed to the table search as plain values, so the search itself asks the window system nothing.
 */
#include "platform/application/accelerator_translation.h"

#include "platform/window_system.h"

namespace {

constexpr int AcceleratorNotification = 1;

// GetKeyState sets the high bit while a key is down, which makes the result negative.
bool Held(int virtualKey) { return TheWindowSystem().GetKeyState(virtualKey) < 0; }

// Modifiers must agree both ways: an entry for Ctrl+S does not match while Shift is held as well.
bool Matches(const AcceleratorEntry& entry, WPARAM key, KeyModifiers held) {
  return (entry.Flags & FVIRTKEY) != 0 && entry.Key == key &&
         ((entry.Flags & FSHIFT) != 0) == held.Shift &&
         ((entry.Flags & FCONTROL) != 0) == held.Control && ((entry.Flags & FALT) != 0) == held.Alt;
}

}  // namespace

std::optional<UINT> AcceleratorCommand(std::span<const AcceleratorEntry> table, const MSG& msg,
                                       KeyModifiers held) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return std::nullopt;
  for (const AcceleratorEntry& entry : table)
    if (Matches(entry, msg.wParam, held)) return entry.Command;
  return std::nullopt;
}

bool TranslateAccelerator(HWND window, std::span<const AcceleratorEntry> table, const MSG& msg) {
  const KeyModifiers held{Held(VK_SHIFT), Held(VK_CONTROL), Held(VK_MENU)};
  const std::optional<UINT> command = AcceleratorCommand(table, msg, held);
  if (!command) return false;
  // The zero lParam matters: a frame sends only such commands along its command route.
  TheWindowSystem().SendMessage(window, WM_COMMAND,
                                MAKEWPARAM(static_cast<int>(*command), AcceleratorNotification), 0);
  return true;
}
