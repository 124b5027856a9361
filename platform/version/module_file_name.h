#pragma once
// The file a module was loaded from. The program is its only module, so every
// instance handle, null included, names the running executable.

#include "platform/win_types.h"

// Copies the executable's full path into buffer, cut to size - 1 characters
// and always zero-terminated. Returns the length copied; size when the path
// had to be cut; 0 when it cannot be found or size is not positive.
int GetModuleFileName(HINSTANCE instance, char* buffer, int size);
