#pragma once
// Where GUI tests write their pictures: the folder in ZORVEX_TEST_OUTPUT
// (ctest names the build's test-output folder), else the system's
// temporary folder.

#include <QString>

// The path of the file in that folder, made if need be; empty when the
// folder cannot be made.
QString TestOutputPath(const QString& fileName);
