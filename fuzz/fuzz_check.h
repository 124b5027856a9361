#pragma once
// How a fuzz entry reports a reader that broke its promise: an exception
// that libFuzzer sees as a crash (it is never caught there) and that the seed
// replay test turns into a failure naming the seed.

#include <stdexcept>
#include <string>

class FuzzViolation : public std::runtime_error {
 public:
  explicit FuzzViolation(const std::string& what) : std::runtime_error(what) {}
};

// Throws FuzzViolation with the text when the condition does not hold.
void FuzzExpect(bool holds, const std::string& what);
