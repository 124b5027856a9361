/*
 * Shows an example's window, then either hands control to the event loop or plays scripted input
 * into it and saves a picture. RunExample picks the path from the command line; PlayInput walks
 * the option pairs after the file name and sends text or keys to whichever widget has focus at
 * that moment. Bad input ends the run before a picture is written.
 */
#include "run_example.h"

#include <QApplication>
#include <QKeySequence>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* InputTarget(QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : &window;
}

bool PressKeys(QWidget& window, const QString& names) {
  for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QKeySequence sequence(name);
    // The count comes first because sequence[0] needs an entry: "Ctrl+K,Ctrl+C" parses to two and
    // is refused. Keys before the bad name have already been pressed.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
    const QKeyCombination key = sequence[0];
    QTest::keyClick(InputTarget(window), key.key(), key.keyboardModifiers());
  }
  return true;
}

// Plays the input options from position first on; false for one it does
// not know, or a key it cannot name.
bool PlayInput(QWidget& window, const QStringList& arguments, qsizetype first) {
  for (qsizetype i = first; i + 1 < arguments.size(); i += 2) {
    const QString& option = arguments.at(i);
    const QString& value = arguments.at(i + 1);
    if (option == QLatin1String("--type"))
      QTest::keyClicks(InputTarget(window), value);
    else if (option != QLatin1String("--keys") || !PressKeys(window, value))
      return false;
  }
  // An option left without its value makes the rest odd: with first 3 and four arguments, 1 % 2
  // gives false.
  return (arguments.size() - first) % 2 == 0;
}

}  // namespace

int RunExample(QWidget& window) {
  const QStringList arguments = QApplication::arguments();
  const qsizetype option = arguments.indexOf(QStringLiteral("--snapshot"));
  window.show();
  if (option < 0 || option + 1 >= arguments.size()) return QApplication::exec();

  QApplication::processEvents();
  if (!PlayInput(window, arguments, option + 2)) {
    std::fprintf(stderr, "usage: %s --snapshot FILE [--type TEXT] [--keys KEYS]...\n",
                 qPrintable(arguments.first()));
    return 2;
  }
  QApplication::processEvents();
  const QString& file = arguments.at(option + 1);
  if (!window.grab().save(file, "PNG")) {
    std::fprintf(stderr, "cannot write the picture '%s'\n", qPrintable(file));
    return 1;
  }
  return 0;
}
