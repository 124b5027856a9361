#include "platform/qt/startup/program_tour.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <exception>
#include <iostream>

#include "platform/qt/input/keyboard_input.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/qt/startup/text_sample_picture.h"
#include "platform/qt/startup/whole_file.h"
#include "platform/qt/windows/qt_window_widgets.h"

namespace {

QString FileName(size_t number, const std::string& name) {
  return QStringLiteral("%1-%2.png")
      .arg(number, 2, 10, QLatin1Char('0'))
      .arg(QString::fromStdString(name));
}

void Later(const std::function<void()>& action) {
  QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
}

// The frame with its open popup drawn where it shows on the screen.
QImage WithPopup(QWidget& frame, QWidget& popup) {
  const QPoint origin = frame.mapToGlobal(QPoint(0, 0));
  const QRect frameArea(QPoint(0, 0), frame.size());
  const QRect popupArea(popup.mapToGlobal(QPoint(0, 0)) - origin, popup.size());
  const QRect whole = frameArea.united(popupArea);
  QImage picture(whole.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(frameArea.topLeft() - whole.topLeft(), frame.grab().toImage());
  painter.drawImage(popupArea.topLeft() - whole.topLeft(), popup.grab().toImage());
  return picture;
}

// A control's pixels and a few of the window's around them, enlarged.
constexpr int ControlMargin = 4;
constexpr int ControlZoom = 3;

// Keys go to the active window, as a user's do.
void PressKey(QWidget& window, UINT key) {
  window.activateWindow();
  QCoreApplication::processEvents();
  if (window.windowHandle() != nullptr) PressKeyOn(*window.windowHandle(), key);
  QCoreApplication::processEvents();
}

// Uses the dark desktop's colours while it lives, where the shot asks for them.
class ShotColours {
 public:
  explicit ShotColours(bool darkDesktop) : Before(ColoursInForce()), Changed(darkDesktop) {
    if (Changed) UseColours(ColoursOf(DarkDesktopPalette()));
  }
  ~ShotColours() {
    if (Changed) UseColours(Before);
  }
  ShotColours(const ShotColours&) = delete;
  ShotColours& operator=(const ShotColours&) = delete;

 private:
  ColourScheme Before;
  bool Changed;
};

}  // namespace

ProgramTour::ProgramTour(QtWindowSystem& system, const QString& folder, std::vector<TourShot> shots)
    : System(system), Folder(QDir(folder).absolutePath()), Shots(std::move(shots)) {}

void ProgramTour::Start() {
  QDir folder(Folder);
  // Pictures of an earlier, longer tour would mislead.
  for (const QString& old : folder.entryList({QStringLiteral("[0-9][0-9]-*.png")}, QDir::Files))
    folder.remove(old);
  Later([this] { TakeNext(); });
}

// The first failure, once: on a full disk every later picture fails alike.
bool ProgramTour::Report() const {
  if (!Failures.isEmpty()) {
    std::cerr << "Tour: " << Failures.front().toStdString();
    if (Failures.size() > 1) std::cerr << " (and " << Failures.size() - 1 << " more failures)";
    std::cerr << '\n';
  }
  std::cout << "Tour of the program: " << Saved << " of " << Shots.size() << " pictures in "
            << Folder.toStdString() << '\n';
  return Failures.isEmpty() && Saved == static_cast<int>(Shots.size());
}

void ProgramTour::TakeNext() {
  const HWND main = MainWindow();
  if (Next == Shots.size() || main == nullptr) {
    if (main != nullptr) System.SendMessage(main, WM_CLOSE, 0, 0);
    return;
  }
  const TourShot& shot = Shots[Next++];
  try {
    Take(shot, QDir(Folder).filePath(FileName(Next, shot.Name)));
  } catch (const std::exception& error) {
    Fail(QStringLiteral("%1: %2").arg(QString::fromStdString(shot.Name),
                                      QString::fromLocal8Bit(error.what())));
  }
  Later([this] { TakeNext(); });
}

void ProgramTour::Take(const TourShot& shot, const QString& path) {
  const ShotColours colours(shot.DarkDesktop);
  if (shot.Command != 0) {
    SendCommand(shot, path);
  } else if (shot.Popup >= 0) {
    Save(MenuPicture(shot), path);
  } else if (!shot.TextSample.empty()) {
    Save(TextSamplePicture(shot.TextSample), path);
  } else {
    QWidget& main = *MainWidget();
    if (shot.Key != 0) PressKey(main, shot.Key);
    Save(Picture(shot, MainWindow(), main), path);
    if (shot.Key != 0) PressKey(main, shot.Key);
  }
}

// The whole window, or only the shot's control.
QImage ProgramTour::Picture(const TourShot& shot, HWND window, QWidget& widget) const {
  QImage whole = widget.grab().toImage();
  if (!shot.Control) return whole;
  const QWidget* control = WindowWidget(System, System.GetDlgItem(window, *shot.Control));
  if (control == nullptr) throw std::runtime_error("the window has no such control");
  const QRect area(control->mapTo(&widget, QPoint(0, 0)), control->size());
  const QImage part =
      whole.copy(area.adjusted(-ControlMargin, -ControlMargin, ControlMargin, ControlMargin));
  return part.scaled(part.size() * ControlZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Opens the popup as a click on its title would, highlights the item, lets
// the menu go idle so that the hint shows, and closes the menu again.
QImage ProgramTour::MenuPicture(const TourShot& shot) {
  QWidget* frame = MainWidget();
  auto* bar = frame->findChild<QMenuBar*>();
  QAction* title = bar ? bar->actions().value(shot.Popup) : nullptr;
  QMenu* popup = title ? title->menu() : nullptr;
  if (popup == nullptr) throw std::runtime_error("the main window has no such popup");
  bar->setActiveAction(title);
  if (shot.Item >= 0) popup->setActiveAction(popup->actions().value(shot.Item));
  QCoreApplication::processEvents();
  QImage picture = WithPopup(*frame, *popup);
  popup->hide();
  QCoreApplication::processEvents();
  return picture;
}

// The command's window is shot from inside its own modal run: the call
// waiting in the queue runs once that run takes events.
void ProgramTour::SendCommand(const TourShot& shot, const QString& path) {
  Later([this, &shot, path] { ShootOpenedWindow(shot, path); });
  System.SendMessage(MainWindow(), WM_COMMAND, shot.Command, 0);
}

void ProgramTour::ShootOpenedWindow(const TourShot& shot, const QString& path) {
  const HWND main = MainWindow();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const HWND window = WindowOfWidget(System, top);
    if (window == nullptr || window == main || !top->isVisible()) continue;
    if (shot.Prepare) shot.Prepare(window);
    if (shot.Key != 0) PressKey(*top, shot.Key);
    Save(Picture(shot, window, *top), path);
    top->close();
    return;
  }
  Fail(QStringLiteral("command %1 opened no window").arg(shot.Command));
}

// The picture counts once its file holds it whole.
void ProgramTour::Save(const QImage& picture, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
    Fail(QStringLiteral("cannot make the picture %1").arg(path));
    return;
  }
  const std::string problem = WriteWholeFile(
      path.toStdString(), std::span(png.constData(), static_cast<size_t>(png.size())));
  if (problem.empty())
    ++Saved;
  else
    Fail(QStringLiteral("cannot write %1: %2").arg(path, QString::fromStdString(problem)));
}

void ProgramTour::Fail(const QString& what) { Failures << what; }

// The main window: the first top-level window the program made that shows.
HWND ProgramTour::MainWindow() const {
  HWND first = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const HWND window = WindowOfWidget(System, top);
    if (window == nullptr || !top->isVisible() || System.GetParent(window) != nullptr) continue;
    if (first == nullptr ||
        reinterpret_cast<uintptr_t>(window) < reinterpret_cast<uintptr_t>(first))
      first = window;
  }
  return first;
}

QWidget* ProgramTour::MainWidget() const { return WindowWidget(System, MainWindow()); }
