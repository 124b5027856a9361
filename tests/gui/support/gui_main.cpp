// The GUI tests run inside one QApplication, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application/application.h"
#include "platform/embedded_resources.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/qt/startup/runtime_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  ProvideRuntimeFolder();
  QApplication app(argc, argv);
  // One style everywhere, so that bar sizes and control looks do not depend on the desktop.
  QApplication::setStyle("Fusion");
  // The program's own colours, in its windows and in Qt's parts alike.
  UseColours(ClassicColours());
  // Windows made without an application object take the program's resources.
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
  return RUN_ALL_TESTS();
}
