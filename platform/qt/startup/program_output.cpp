/*
 * Flushes std::cout and reports a failed stream on std::cerr.
 */
#include "platform/qt/startup/program_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>

bool FlushStandardOutput(const std::string& programName) {
  // Cleared so that an older error is not given as the reason.
  errno = 0;
  std::cout.flush();
  if (std::cout) return true;
  const int error = errno;
  std::cerr << programName << ": cannot write the output"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  return false;
}
