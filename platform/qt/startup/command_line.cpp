/*
 * Turns the program's arguments into one CommandLine value, reading from left to right. Help,
 * version and the first mistake end the reading at once, so whichever comes first decides; the
 * other options gather in the result.
 */
#include "platform/qt/startup/command_line.h"

#include <string_view>

namespace {

CommandLine MistakeOf(std::string text) {
  return {.What = CommandLine::Request::Mistake, .Mistake = std::move(text)};
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Reading starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The fresh value drops what was read before: after --desktop-colours, --help still returns a
    // plain Help request.
    if (argument == "--help") return {.What = CommandLine::Request::Help};
    if (argument == "--version") return {.What = CommandLine::Request::Version};
    if (argument == "--tour") {
      if (line.What == CommandLine::Request::Tour)
        return MistakeOf("the option --tour is given twice");
      // The end of the arguments is tested first, so that argv[i + 1] is read only when it is a
      // real argument. An empty folder name counts as missing.
      if (i + 1 == argc || argv[i + 1][0] == '\0')
        return MistakeOf("the option --tour needs a folder");
      line.What = CommandLine::Request::Tour;
      // Stepping i keeps the folder from being read again as an argument of its own.
      line.TourFolder = argv[++i];
    } else if (argument == "--desktop-colours") {
      line.DesktopColours = true;
    } else if (argument.starts_with("-")) {
      return MistakeOf("unknown option '" + std::string(argument) + "'");
    } else {
      return MistakeOf("unexpected argument '" + std::string(argument) + "'");
    }
  }
  return line;
}

std::string UsageText(const std::string& programName) {
  return "usage: " + programName +
         " [--tour FOLDER] [--desktop-colours] [--help] [--version]\n"
         "Runs the program in its window on the X display that DISPLAY names.\n"
         "\n"
         "  --tour FOLDER      shows no window: runs the program offscreen and saves\n"
         "                     a picture of each of its windows in FOLDER as a PNG file\n"
         "  --desktop-colours  draws the windows in the desktop's colours rather than\n"
         "                     the classic ones, where all texts stay legible in them\n"
         "  --help             prints this text\n"
         "  --version          prints the program's name and version\n"
         "\n"
         "Without a display (DISPLAY and WAYLAND_DISPLAY unset) the program can only\n"
         "make its tour: use --tour FOLDER.\n";
}
