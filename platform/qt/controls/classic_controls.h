#pragma once
// Qt's push button and group box, drawn in the classic 3-D look (see
// classic_control_faces.h) instead of the desktop's style; they behave as
// Qt's own do.

#include <QGroupBox>
#include <QPushButton>

class ClassicPushButton final : public QPushButton {
 public:
  ClassicPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class ClassicGroupBox final : public QGroupBox {
 public:
  ClassicGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
