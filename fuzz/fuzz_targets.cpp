/*
 * Holds the table that pairs each entry's name with its function.
 */
#include "fuzz/fuzz_targets.h"

#include <array>

std::span<const FuzzTarget> FuzzTargets() {
  // Static storage keeps the returned span valid after the call. A new entry needs a row and a
  // larger array size.
  static constexpr std::array<FuzzTarget, 10> targets = {{
      {"resource_file", FuzzResourceFile},
      {"version_query", FuzzVersionQuery},
      {"dialog_template", FuzzDialogTemplate},
      {"menu_template", FuzzMenuTemplate},
      {"accelerator_table", FuzzAcceleratorTable},
      {"string_table", FuzzStringTable},
      {"dib_image", FuzzDibImage},
      {"icon_group", FuzzIconGroup},
      {"elf_section", FuzzElfSection},
      {"option_tree", FuzzOptionTree},
  }};
  return targets;
}
