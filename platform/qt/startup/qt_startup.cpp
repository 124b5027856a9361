/*
 * Reads the command line and ends in one of five ways: the usage, the version, a told mistake, a
 * session or a tour. A session and a tour are the two that make a QApplication, both through
 * MakeApplication, which puts its own message handler in place while the constructor runs. Each
 * then chooses the colours, makes the window system and its scope, and calls the program's main
 * function, in that order. StartingProgram, StandardMessages and HeldMessages are globals because
 * a Qt message handler is a plain function and can carry no state.
 */
#include "platform/qt/startup/qt_startup.h"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/qt/painting/system_colors.h"
#include "platform/qt/startup/command_line.h"
#include "platform/qt/startup/program_output.h"
#include "platform/qt/startup/program_tour.h"
#include "platform/qt/startup/runtime_folder.h"
#include "platform/qt/startup/tour_folder.h"
#include "platform/qt/windows/qt_window_system.h"

namespace {

// Exit codes of the start-up code itself; a session returns the main function's own result
// instead.
constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int UsageError = 2;

// "/usr/bin/demo" gives "demo"; a null or empty argv0, or one that ends in a slash, gives
// "program".
std::string ProgramName(const char* argv0) {
  const std::string name = argv0 != nullptr ? std::filesystem::path(argv0).filename().string() : "";
  return name.empty() ? "program" : name;
}

// Ends with the line break, so the code that prints either sentence below adds none.
constexpr std::string_view DisplayAdvice =
    "set DISPLAY to a running X display, or use --tour FOLDER to save pictures of it instead\n";

std::string NoDisplaySentence(const std::string& name) {
  return name + ": there is no display to show the program on: " + std::string(DisplayAdvice);
}

std::string DeadDisplaySentence(const std::string& name) {
  return name + ": cannot show the program on the display '" +
         qEnvironmentVariable("DISPLAY").toStdString() + "': " + std::string(DisplayAdvice);
}

// Qt's own platform is used where the user chose none; it needs a display.
bool NoDisplayNamed() {
  // A variable set to an empty text counts as unset. One that is filled lets the session go on
  // even if nothing answers there; that case ends in HoldUntilStarted.
  return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The handler that was in force before MakeApplication put in its own; null until then.
QtMessageHandler StandardMessages = nullptr;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (StandardMessages != nullptr)
    StandardMessages(type, context, message);
  else
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

// While the QApplication is made, a platform that cannot start (a display
// that does not answer) would abort the program with a core dump after a
// screenful of advice; the program ends with its one sentence instead. What
// Qt says meanwhile is held back until the platform runs.
struct HeldMessage {
  // QMessageLogContext cannot be copied, so its parts are kept here and a new context is built
  // from them in MakeApplication.
  QtMsgType Type;
  const char* File;  // the context's texts are Qt's own constants
  int Line;
  const char* Function;
  const char* Category;
  QString Text;
};
// Set by RunOnQt before an application is made, since HoldUntilStarted names the program in its
// sentence.
std::string StartingProgram;
std::vector<HeldMessage> HeldMessages;

// Qt aborts the program when a handler returns from a fatal message, so that branch must not
// return. Messages held until then are dropped with it.
void HoldUntilStarted(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, message});
    return;
  }
  // DISPLAY can be empty here although RunOnQt tests for it: a filled WAYLAND_DISPLAY or
  // QT_QPA_PLATFORM passes that test.
  std::cerr << (qEnvironmentVariableIsEmpty("DISPLAY") ? NoDisplaySentence(StartingProgram)
                                                       : DeadDisplaySentence(StartingProgram))
            << std::flush;
  // _Exit runs no destructors, which would meet a half-made QApplication, and need not write out
  // buffered output; hence the flushes by hand.
  std::fflush(stdout);
  std::_Exit(Failed);
}

// The offscreen platform says each time a menu opens that it cannot raise
// a window or grab the keyboard, which does not matter to pictures.
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  PassOn(type, context, message);
}

// QApplication keeps the reference to argc, so the caller's variable must outlive the application
// returned.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv, bool tour) {
  StandardMessages = qInstallMessageHandler(HoldUntilStarted);
  auto application = std::make_unique<QApplication>(argc, argv);
  const QtMessageHandler handler = tour ? QuietOffscreenMessages : PassOn;
  // The final handler goes in as soon as the constructor is done; left in place, HoldUntilStarted
  // would go on collecting messages that nobody tells.
  qInstallMessageHandler(handler);
  // The held messages go through the same handler as later ones, so a tour drops the offscreen
  // platform's remarks from the start-up too. The exchange leaves the global list empty.
  for (const HeldMessage& message : std::exchange(HeldMessages, {})) {
    const QMessageLogContext context(message.File, message.Line, message.Function,
                                     message.Category);
    handler(message.Type, context, message.Text);
  }
  return application;
}

// One scheme for every window: the classic one, or where asked and legible the desktop's.
void ChooseColours(const std::string& name, bool followDesktop) {
  // Taken before UseColours, so that the check and the choice work on the same palette.
  const QPalette desktop = QApplication::palette();
  if (const std::optional<ContrastPair> poor =
          followDesktop ? FirstIllegiblePair(ColoursOf(desktop)) : std::nullopt) {
    // Rounded down, not to the nearest: a ratio of 4.48 against a least of 4.5 is told as 4.4,
    // where rounding would say that 4.5 is less than 4.5.
    const double ratio = std::floor(ContrastRatio(poor->Front, poor->Back) * 10) / 10;
    std::cerr << name << ": in the desktop's colours, " << poor->What << " has a contrast of "
              << ratio << " to 1, less than " << poor->Least << ": the classic colours are used\n";
  }
  // The check above just tells the user; ChosenColours makes the choice from the flag and the
  // palette, so the two must judge alike for the message to hold.
  UseColours(ChosenColours(followDesktop, desktop));
}

// The locals go in reverse order: the scope, then the window system, then the QApplication they
// rely on. Keep the declarations in this order.
int RunSession(int argc, char** argv, const ProgramParts& program, bool desktopColours) {
  const std::unique_ptr<QApplication> application = MakeApplication(argc, argv, false);
  ChooseColours(StartingProgram, desktopColours);
  QtWindowSystem system;
  WindowSystemScope scope(system);
  return program.Main(argc, argv);
}

int RunTour(int argc, char** argv, const ProgramParts& program, const CommandLine& line) {
  // Qt reads the variable while the QApplication is made, so it must be set before. A platform the
  // user chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QApplication> application = MakeApplication(argc, argv, true);
  // The tour's pictures look the same on every machine.
  QApplication::setStyle(QStringLiteral("Fusion"));
  ChooseColours(StartingProgram, line.DesktopColours);
  QtWindowSystem system;
  WindowSystemScope scope(system);
  ProgramTour programTour(system, QString::fromStdString(line.TourFolder), program.Tour);
  // Start comes before Main because the message loop that takes the shots runs inside Main; Report
  // has to wait until Main has returned.
  programTour.Start();
  const int exitCode = program.Main(argc, argv);
  const bool complete = programTour.Report();
  // Called in a statement of its own, so that the output is flushed even when a picture is
  // missing.
  const bool told = FlushStandardOutput(StartingProgram);
  // The program's own failure goes first: exit code 3 stays 3 whatever the tour did, while 0 with
  // a missing picture or lost output becomes 1.
  return exitCode != 0 ? exitCode : complete && told ? Done : Failed;
}

int PrintVersion(const std::string& name, const ProgramParts& program) {
  // An empty std::function would throw when called, so a program without a Version gets the same
  // message as one whose version cannot be read.
  const std::optional<std::string> version = program.Version ? program.Version() : std::nullopt;
  if (!version) {
    std::cerr << name << ": the program's version resource is missing or damaged\n";
    return Failed;
  }
  std::cout << *version << '\n';
  return FlushStandardOutput(name) ? Done : Failed;
}

}  // namespace

int RunOnQt(int argc, char** argv, const ProgramParts& program) {
  const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
  StartingProgram = name;
  const CommandLine line = ReadCommandLine(argc, argv);
  switch (line.What) {
    case CommandLine::Request::Help:
      std::cout << UsageText(name);
      return FlushStandardOutput(name) ? Done : Failed;
    case CommandLine::Request::Version: return PrintVersion(name, program);
    case CommandLine::Request::Mistake:
      std::cerr << name << ": " << line.Mistake << "\n\n" << UsageText(name);
      return UsageError;
    case CommandLine::Request::Tour: break;
    case CommandLine::Request::Session:
      // Tested for a session alone, as a tour can do without a display.
      if (NoDisplayNamed()) {
        std::cerr << NoDisplaySentence(name);
        return Failed;
      }
      break;
  }
  // Stands after the requests that end without Qt, so that "--help" makes no folder, and before
  // both places that make a QApplication.
  ProvideRuntimeFolder();
  // Qt sees only the program's name: the options are read.
  int qtArgc = argc > 0 ? 1 : 0;
  if (line.What == CommandLine::Request::Session)
    return RunSession(qtArgc, argv, program, line.DesktopColours);
  // Done before Qt starts, so that an unusable folder ends the program before its main function
  // runs.
  if (const std::string problem = PrepareTourFolder(line.TourFolder); !problem.empty()) {
    std::cerr << name << ": " << problem << '\n';
    return Failed;
  }
  return RunTour(qtArgc, argv, program, line);
}
