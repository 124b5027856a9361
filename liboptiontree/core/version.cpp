/*
 * Returns the version string that was fixed when this source was compiled.
 */
#include "OptionTree/version.h"

namespace OptionTree {

const char* runtimeVersion() { return OPTIONTREE_VERSION_STRING; }

}  // namespace OptionTree
