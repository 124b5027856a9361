#pragma once
// Accelerators: a key message that matches an entry of a frame's accelerator
// table becomes the entry's command, sent to the frame before the key
// message is dispatched at all.

#include <optional>
#include <span>

#include "platform/resources/accelerator_table.h"
#include "platform/win_types.h"

struct KeyModifiers {
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
};

// The command of the first virtual-key entry whose key is the pressed key
// (WM_KEYDOWN or WM_SYSKEYDOWN) and whose Shift, Ctrl and Alt flags are
// exactly the modifiers held; nullopt for anything else. Character entries
// never match: the platform sends no character messages.
std::optional<UINT> AcceleratorCommand(std::span<const AcceleratorEntry> table, const MSG& msg,
                                       KeyModifiers held);

// Sends the matching entry's command to the window (WM_COMMAND, notification
// code 1 for an accelerator, no control) and returns true; false when no
// entry matches. The modifiers are the window system's key states.
bool TranslateAccelerator(HWND window, std::span<const AcceleratorEntry> table, const MSG& msg);
