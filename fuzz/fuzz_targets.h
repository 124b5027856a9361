#pragma once
// The fuzz entry points. Each takes any bytes, hands them to one reader of
// outside data (or drives the option tree with them) and throws
// FuzzViolation when the result breaks what the reader promises; sanitizers
// catch everything else. One libFuzzer executable wraps each entry, and the
// seed replay test runs every entry on its committed seeds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

using FuzzInput = std::span<const uint8_t>;
using FuzzEntry = void (*)(FuzzInput data);

// The most heap one input may have an entry hold at once: a picture at its
// bound (64 MiB decoded) and room for the rest. A reader that multiplies
// what it keeps, or believes a count, goes beyond it long before the
// machine runs out; the fuzzers and the seed replay check it per input.
constexpr size_t FuzzHeapBudget = size_t{96} << 20;

struct FuzzTarget {
  std::string_view Name;  // also the folder of its seeds under fuzz/corpus
  FuzzEntry Entry;
};

void FuzzResourceFile(FuzzInput data);
void FuzzVersionQuery(FuzzInput data);
void FuzzDialogTemplate(FuzzInput data);
void FuzzMenuTemplate(FuzzInput data);
void FuzzAcceleratorTable(FuzzInput data);
void FuzzStringTable(FuzzInput data);
void FuzzDibImage(FuzzInput data);
void FuzzIconGroup(FuzzInput data);
void FuzzElfSection(FuzzInput data);
void FuzzOptionTree(FuzzInput data);

std::span<const FuzzTarget> FuzzTargets();
