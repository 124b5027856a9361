// The start of the program: the framework's start-up code on Qt stores how
// the program was started and calls OwlMain.

#include "app/owl_main.h"
#include "app/program_tour.h"
#include "platform/application/application.h"
#include "platform/qt/qt_startup.h"
#include "resources/embedded_resources.h"

int main(int argc, char** argv) {
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
  return RunOnQt(argc, argv, OwlMain, ProgramTourShots());
}
