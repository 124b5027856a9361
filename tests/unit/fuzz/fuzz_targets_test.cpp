// Every fuzz entry on each of its committed seeds: the damaged shapes of
// each format, the program's own resources, and every input a fuzzer once
// broke a reader with, each within the heap budget. Sanitized builds catch
// any bad read here as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "tests/support/case_name.h"
#include "tests/support/heap_peak.h"

// Test names and messages show a target by its name; found by argument
// lookup, so it stands beside FuzzTarget's namespace.
static void PrintTo(const FuzzTarget& target, std::ostream* os) { *os << target.Name; }

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SeedsOf(const FuzzTarget& target) {
  std::vector<fs::path> seeds;
  const fs::path folder = fs::path(ZORVEX_FUZZ_CORPUS) / target.Name;
  if (fs::is_directory(folder))
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// A heap block of exactly the file's size, so that a read past its end is
// an overflow the address sanitizer reports.
std::vector<uint8_t> Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzTargetsTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzTargetsTest, EverySeedIsReadSafely) {
  const std::vector<fs::path> seeds = SeedsOf(GetParam());
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << GetParam().Name;
  for (const fs::path& seed : seeds) {
    // Named before it runs: a sanitizer stops the process without a word of ours.
    std::cerr << "replaying " << seed.filename().string() << "\n";
    const std::vector<uint8_t> bytes = Contents(seed);
    const HeapPeak peak;
    try {
      GetParam().Entry(bytes);
    } catch (const FuzzViolation& violation) {
      ADD_FAILURE() << seed << ": " << violation.what();
    }
    EXPECT_LE(peak.Bytes(), FuzzHeapBudget) << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTargetsTest,
                         testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()), CaseName());

}  // namespace
