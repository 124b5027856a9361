#pragma once
// What the program prints on its standard output (the usage, the version,
// the tour's report) reaches its file only when the last buffered bytes are
// written: a full disk or /dev/full fails there, and that is an error of the
// program's like any other.

#include <string>

// Writes out what standard output still holds; false, after one sentence
// on stderr naming the reason, when it cannot.
bool FlushStandardOutput(const std::string& programName);
