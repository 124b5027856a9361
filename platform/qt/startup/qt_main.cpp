// The start of every program on this framework: stores how the program was
// started, with the compiled resources linked into it, and runs its OwlMain
// on Qt.

#include "platform/application/application.h"
#include "platform/embedded_resources.h"
#include "platform/program_entry.h"
#include "platform/qt/startup/qt_startup.h"

int main(int argc, char** argv) {
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
  return RunOnQt(argc, argv,
                 {.Main = OwlMain, .Tour = ProgramTourShots(), .Version = ProgramVersion});
}
