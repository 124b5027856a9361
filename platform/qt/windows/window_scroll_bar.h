#pragma once
// A window scroll bar. The program owns its range and position: the bar
// reports what the user does as scroll codes and shows the position only
// where the program puts it. While the thumb is dragged it follows the mouse;
// on release it goes back to the program's position unless the program moved it.

#include <QScrollBar>
#include <QStyle>
#include <functional>

#include "platform/qt/painting/kept_scroll_bar_face.h"
#include "platform/win_types.h"

class WindowScrollBar : public QScrollBar {
 public:
  // Receives a scroll code and the thumb position that goes with it.
  using Report = std::function<void(UINT code, int thumb)>;

  WindowScrollBar(Qt::Orientation orientation, Report report, QWidget* parent);

  // A range whose maximum is below its minimum is taken as empty.
  void SetRange(int minPos, int maxPos);
  // Clamped into the range.
  void SetPos(int pos);
  int Pos() const { return Position; }
  bool IsEmpty() const { return MinPos == MaxPos; }
  // Three lines per notch of the wheel, as line codes.
  void Wheel(const QWheelEvent& event);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class OneRepaint;

  void OnAction(int action);
  void Send(UINT code, int thumb);
  void ShowProgramPosition();
  void ReleasePart();
  QStyle::SubControl PartAt(QPoint at) const;

  Report Reporter;
  int MinPos = 0;
  int MaxPos = 100;  // a new window's bar has the range 0 to 100
  int Position = 0;
  bool MousePressed = false;
  bool ReportedDuringPress = false;
  int WheelRemainder = 0;
  QStyle::SubControl HeldPart = QStyle::SC_None;  // the part the mouse pressed
  bool HeldPartUnderPointer = false;
  KeptScrollBarFace Face;
};
