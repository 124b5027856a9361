/*
 * Reads the variable on every call; unset and empty both choose the temporary folder, and missing
 * parent folders are made too.
 */
#include "tests/gui/support/test_output.h"

#include <QDir>

QString TestOutputPath(const QString& fileName) {
  const QByteArray folder = qgetenv("ZORVEX_TEST_OUTPUT");
  const QString directory = folder.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(folder);
  if (!QDir().mkpath(directory)) return {};
  return QDir(directory).filePath(fileName);
}
