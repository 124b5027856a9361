#pragma once
// Qt keeps per-user runtime files in XDG_RUNTIME_DIR and warns on every start
// where the session sets none (a console, a container, CI) before it falls
// back to a private folder in the temporary folder. Called before the
// QApplication is made, this names that same folder beforehand, so that the
// program starts quietly; where the folder cannot be had as Qt wants it
// (ours alone, mode 0700), the variable stays unset and Qt says why.

void ProvideRuntimeFolder();
