#pragma once
// The most heap held at once through operator new since a scope began: what
// a reader asks for on its way to a result, its copies included. Counts only
// in a test executable that links heap_peak.cpp, which replaces the global
// operator new and delete.

#include <cstddef>

class HeapPeak {
 public:
  HeapPeak();
  // Bytes beyond what was held when the scope began.
  size_t Bytes() const;

 private:
  size_t Start;
};
