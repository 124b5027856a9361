#include "platform/qt/controls/classic_controls.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/controls/classic_control_faces.h"

void ClassicPushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPushButton(painter, rect(),
                  {.Pressed = isDown(), .Focused = hasFocus(), .Default = isDefault()}, text(),
                  font());
}

// The caption stands in the box's top band; a paint below it, as for the
// text of a control inside the box, leaves out laying the caption out.
void ClassicGroupBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect captionBand(0, 0, width(), QFontMetrics(font()).height());
  PaintGroupBox(painter, rect(), event->region().intersects(captionBand) ? title() : QString(),
                font());
}
