#pragma once
// The ELF section that carries the program's .res in its executable file.
// A macro, as the assembler that puts the bytes there reads it too.

#define ZORVEX_RESOURCE_SECTION ".zorvex.res"
