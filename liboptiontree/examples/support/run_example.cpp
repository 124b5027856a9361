#include "run_example.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <cstdio>

int RunExample(QWidget& window) {
  const QStringList arguments = QApplication::arguments();
  const qsizetype option = arguments.indexOf(QStringLiteral("--snapshot"));
  window.show();
  if (option < 0 || option + 1 >= arguments.size()) return QApplication::exec();

  const QString file = arguments.at(option + 1);
  QApplication::processEvents();
  if (!window.grab().save(file, "PNG")) {
    std::fprintf(stderr, "cannot write the picture '%s'\n", qPrintable(file));
    return 1;
  }
  return 0;
}
