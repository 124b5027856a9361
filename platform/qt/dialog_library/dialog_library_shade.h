#pragma once
// "BorShade": a group frame sunk into the dialog's face, two pixels deep,
// around controls that belong together. It paints only its edges: the dialog
// shows through inside, and the controls it frames lie on top of it.

#include "platform/qt/controls/control_classes.h"

class ShadeFrame final : public CustomControl {
 public:
  explicit ShadeFrame(QWidget* parent);
  void TextChanged(const QString&) override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
