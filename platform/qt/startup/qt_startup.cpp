#include "platform/qt/startup/qt_startup.h"

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>

#include "platform/qt/startup/program_tour.h"
#include "platform/qt/windows/qt_window_system.h"

namespace {

constexpr std::string_view TourOption = "--tour";
constexpr int UsageError = 2;

// Takes "--tour <folder>" out of the arguments; an empty folder when the
// option lacks one.
std::optional<std::string> TakeTourFolder(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != TourOption) continue;
    std::string folder = i + 1 < argc ? argv[i + 1] : "";
    const int taken = i + 1 < argc ? 2 : 1;
    for (int j = i; j + taken <= argc; ++j) argv[j] = argv[j + taken];
    argc -= taken;
    return folder;
  }
  return std::nullopt;
}

// The offscreen platform says each time a menu opens that it cannot raise
// a window or grab the keyboard, which does not matter to pictures.
QtMessageHandler StandardMessages = nullptr;

void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (StandardMessages != nullptr)
    StandardMessages(type, context, message);
  else
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

}  // namespace

int RunOnQt(int argc, char** argv, const std::function<int(int, char**)>& programMain,
            const std::vector<TourShot>& tour) {
  const std::optional<std::string> tourFolder = TakeTourFolder(argc, argv);
  if (tourFolder && tourFolder->empty()) {
    std::cerr << "usage: " << argv[0] << " [--tour <folder>]\n";
    return UsageError;
  }
  if (tourFolder && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (tourFolder) StandardMessages = qInstallMessageHandler(QuietOffscreenMessages);
  QApplication application(argc, argv);
  // The tour's pictures look the same on every machine.
  if (tourFolder) QApplication::setStyle(QStringLiteral("Fusion"));
  QtWindowSystem system;
  WindowSystemScope scope(system);
  if (!tourFolder) return programMain(argc, argv);
  ProgramTour programTour(system, QString::fromStdString(*tourFolder), tour);
  programTour.Start();
  const int exitCode = programMain(argc, argv);
  const bool complete = programTour.Report();
  return exitCode != 0 ? exitCode : complete ? 0 : 1;
}
