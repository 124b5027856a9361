#include "platform/qt/windows/window_scroll_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/painting/kept_scroll_bar_face.h"

namespace {

constexpr int WheelNotch = 120;
constexpr int LinesPerNotch = 3;

}  // namespace

// Qt repaints the pressed part at once, then again when it is released,
// each time flushing the pixels to the screen, and once more for the new
// value; one update after the event draws the bar once, with the rest of
// the window.
class WindowScrollBar::OneRepaint {
 public:
  explicit OneRepaint(QWidget& bar) : Bar(bar) { Bar.setUpdatesEnabled(false); }
  ~OneRepaint() { Bar.setUpdatesEnabled(true); }  // which schedules the update
  OneRepaint(const OneRepaint&) = delete;
  OneRepaint& operator=(const OneRepaint&) = delete;

 private:
  QWidget& Bar;
};

WindowScrollBar::WindowScrollBar(Qt::Orientation orientation, Report report, QWidget* parent)
    : QScrollBar(orientation, parent), Reporter(std::move(report)) {
  setFocusPolicy(Qt::NoFocus);
  // A page step of 0 gives the thumb its smallest size: the range is the
  // program's count of positions, not a document with a page.
  setPageStep(0);
  setSingleStep(1);
  QScrollBar::setRange(MinPos, MaxPos);
  connect(this, &QAbstractSlider::actionTriggered, this, &WindowScrollBar::OnAction);
}

void WindowScrollBar::SetRange(int minPos, int maxPos) {
  MinPos = minPos;
  MaxPos = std::max(minPos, maxPos);
  Position = std::clamp(Position, MinPos, MaxPos);
  QScrollBar::setRange(MinPos, MaxPos);
  ShowProgramPosition();
}

void WindowScrollBar::SetPos(int pos) {
  Position = std::clamp(pos, MinPos, MaxPos);
  if (!isSliderDown()) ShowProgramPosition();
}

void WindowScrollBar::ShowProgramPosition() { setValue(Position); }

// Qt has already moved its slider position for the action; the program's
// position is what the bar shows, so every move but a drag is taken back
// before the program hears of it.
void WindowScrollBar::OnAction(int action) {
  if (action == SliderMove && isSliderDown()) {
    Send(SB_THUMBTRACK, sliderPosition());
    return;
  }
  const int thumb = sliderPosition();
  setSliderPosition(Position);
  switch (action) {
    case SliderSingleStepAdd: Send(SB_LINEDOWN, Position); break;
    case SliderSingleStepSub: Send(SB_LINEUP, Position); break;
    case SliderPageStepAdd: Send(SB_PAGEDOWN, Position); break;
    case SliderPageStepSub: Send(SB_PAGEUP, Position); break;
    case SliderToMinimum: Send(SB_TOP, Position); break;
    case SliderToMaximum: Send(SB_BOTTOM, Position); break;
    case SliderMove: Send(SB_THUMBPOSITION, thumb); break;  // "scroll here"
    default: return;
  }
  // Actions of the keyboard or the context menu end at once; a mouse
  // action ends when the button is released.
  if (!MousePressed) Send(SB_ENDSCROLL, Position);
}

void WindowScrollBar::Send(UINT code, int thumb) {
  if (MousePressed) ReportedDuringPress = true;
  Reporter(code, thumb);
}

void WindowScrollBar::mousePressEvent(QMouseEvent* event) {
  const bool acts = event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton;
  if (acts && !MousePressed) {
    MousePressed = true;
    ReportedDuringPress = false;
    // Known before Qt's press handling repaints the part.
    HeldPart = PartAt(event->position().toPoint());
    HeldPartUnderPointer = true;
  }
  const OneRepaint once(*this);
  QScrollBar::mousePressEvent(event);
}

void WindowScrollBar::mouseMoveEvent(QMouseEvent* event) {
  QScrollBar::mouseMoveEvent(event);
  const bool under = HeldPart != QStyle::SC_None && PartAt(event->position().toPoint()) == HeldPart;
  if (under == HeldPartUnderPointer) return;
  HeldPartUnderPointer = under;
  update();
}

void WindowScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasDragging = isSliderDown();
  const OneRepaint once(*this);
  QScrollBar::mouseReleaseEvent(event);
  if (!MousePressed || event->buttons() != Qt::NoButton) return;
  if (wasDragging) Send(SB_THUMBPOSITION, sliderPosition());
  MousePressed = false;
  ReleasePart();
  if (ReportedDuringPress) Reporter(SB_ENDSCROLL, Position);
  ShowProgramPosition();
}

void WindowScrollBar::Wheel(const QWheelEvent& event) {
  const QPoint delta = event.angleDelta();
  WheelRemainder += delta.y() != 0 ? delta.y() : delta.x();
  const int notches = WheelRemainder / WheelNotch;
  WheelRemainder -= notches * WheelNotch;
  if (notches == 0) return;
  const UINT code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int i = 0; i < std::abs(notches) * LinesPerNotch; ++i) Reporter(code, Position);
  Reporter(SB_ENDSCROLL, Position);
}

void WindowScrollBar::wheelEvent(QWheelEvent* event) {
  Wheel(*event);
  event->accept();
}

void WindowScrollBar::hideEvent(QHideEvent* event) {
  QScrollBar::hideEvent(event);
  ReleasePart();
}

void WindowScrollBar::ReleasePart() {
  HeldPart = QStyle::SC_None;
  update();
}

QStyle::SubControl WindowScrollBar::PartAt(QPoint at) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, this);
}

// The face covers the whole bar, so Qt need not paint the frame beneath
// it; a style's polish clears the attribute, so it is set after each.
bool WindowScrollBar::event(QEvent* event) {
  const bool handled = QScrollBar::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_OpaquePaintEvent);
  return handled;
}

// The held part shows pressed while the pointer is on it, as Qt's own
// painting of a scroll bar does.
void WindowScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.activeSubControls = HeldPart;
  if (HeldPart != QStyle::SC_None && HeldPartUnderPointer) option.state |= QStyle::State_Sunken;
  painter.drawImage(option.rect.topLeft(), Face.For(option, *this));
}
