#pragma once
// Finding a block of a version tree by its path, as VerQueryValue is asked:
// keys separated by backslashes, "\" alone for the outermost block.

#include <optional>
#include <string_view>

#include "platform/version/version_block.h"

// Keys match without regard to the case of ASCII letters; empty parts of the
// path (a leading or doubled backslash) are passed over.
std::optional<VersionBlock> FindVersionBlock(VersionTree tree, std::string_view path);
