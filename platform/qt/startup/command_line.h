#pragma once
// The options every program on this framework takes, read before anything
// else starts: a session (no options), a tour into a folder, the usage text,
// the version, or a mistake to be told; and whose colours the windows take.

#include <string>

struct CommandLine {
  enum class Request { Session, Tour, Help, Version, Mistake };
  Request What = Request::Session;
  std::string TourFolder = {};  // for Tour
  std::string Mistake = {};     // for Mistake: what is wrong, as one sentence
  bool DesktopColours = false;  // the desktop's palette rather than the classic colours
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// The usage text: the options and what the program does without a display.
std::string UsageText(const std::string& programName);
