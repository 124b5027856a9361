#include "platform/qt/controls/classic_controls.h"

#include <QPainter>

#include "platform/qt/controls/classic_control_faces.h"

void ClassicPushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPushButton(painter, rect(),
                  {.Pressed = isDown(), .Focused = hasFocus(), .Default = isDefault()}, text(),
                  font());
}

void ClassicGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintGroupBox(painter, rect(), title(), font());
}
