#pragma once
// The heap the process holds in allocated blocks, headers included.

#include <cstddef>

size_t HeapInUse();
