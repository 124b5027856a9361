/*
 * Turns a failed check into an exception carrying its text.
 */
#include "fuzz/fuzz_check.h"

void FuzzExpect(bool holds, const std::string& what) {
  if (!holds) throw FuzzViolation(what);
}
