#pragma once
// A tour of the running program: its shots taken one after another from the
// message loop, each saved as a numbered PNG file, and the main window closed
// after the last, which ends the program.

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/qt/windows/qt_window_system.h"
#include "platform/tour_shot.h"

class ProgramTour {
 public:
  ProgramTour(QtWindowSystem& system, const QString& folder, std::vector<TourShot> shots);

  // The folder must exist. The first shot is taken once the message loop runs.
  void Start();
  // Says on stdout where the pictures are, on stderr the first thing that
  // failed; true when every picture was saved.
  bool Report() const;

 private:
  void TakeNext();
  void Take(const TourShot& shot, const QString& path);
  QImage MenuPicture(const TourShot& shot);
  QImage Picture(const TourShot& shot, HWND window, QWidget& widget) const;
  void SendCommand(const TourShot& shot, const QString& path);
  void ShootOpenedWindow(const TourShot& shot, const QString& path);
  void Save(const QImage& picture, const QString& path);
  void Fail(const QString& what);
  HWND MainWindow() const;
  QWidget* MainWidget() const;

  QtWindowSystem& System;
  QString Folder;
  std::vector<TourShot> Shots;
  size_t Next = 0;
  int Saved = 0;
  QStringList Failures;
};
