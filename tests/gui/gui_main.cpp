// The GUI tests run inside one QApplication, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // One style everywhere, so that bar sizes and control looks do not depend on the desktop.
  QApplication::setStyle("Fusion");
  return RUN_ALL_TESTS();
}
