#include "platform/embedded_resources.h"

#include "platform/resources/resource_section_name.h"

// ZORVEX_RES_FILE, the path of the compiled .res, comes from the build.
asm(".pushsection " ZORVEX_RESOURCE_SECTION
    ", \"a\"\n"
    ".balign 4\n"
    ".globl zorvex_resources_begin\n"
    ".hidden zorvex_resources_begin\n"
    "zorvex_resources_begin:\n"
    ".incbin \"" ZORVEX_RES_FILE
    "\"\n"
    ".globl zorvex_resources_end\n"
    ".hidden zorvex_resources_end\n"
    "zorvex_resources_end:\n"
    ".popsection\n");

extern "C" const uint8_t zorvex_resources_begin[];
extern "C" const uint8_t zorvex_resources_end[];

std::span<const uint8_t> EmbeddedResources() {
  // The two labels bound one block of bytes; their addresses are compared as
  // integers because they are distinct objects to the language.
  const auto size = reinterpret_cast<uintptr_t>(zorvex_resources_end) -
                    reinterpret_cast<uintptr_t>(zorvex_resources_begin);
  return {zorvex_resources_begin, static_cast<size_t>(size)};
}
