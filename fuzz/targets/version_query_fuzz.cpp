// Version information: the bytes up to the first zero byte are the query
// path, the bytes after it the version resource.

#include <algorithm>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "fuzz/support/reader_checks.h"

void FuzzVersionQuery(FuzzInput data) {
  const auto zero = std::find(data.begin(), data.end(), uint8_t{0});
  const std::string query(zero == data.begin() ? "" : std::string(data.begin(), zero));
  const FuzzInput resource = zero == data.end() ? FuzzInput{} : FuzzInput(zero + 1, data.end());
  CheckVersionResource(resource, query);
}
