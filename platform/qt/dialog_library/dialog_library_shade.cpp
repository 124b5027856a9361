#include "platform/qt/dialog_library/dialog_library_shade.h"

#include <QPainter>

#include "platform/qt/dialog_library/dialog_library_look.h"

ShadeFrame::ShadeFrame(QWidget* parent) : CustomControl(parent) {
  // A frame, not a target: clicks inside go to the dialog.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadeFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The outer ring is the slope down into the face, the inner one the floor's rim.
  DrawChiselledEdge(painter, rect(), 1, LibraryShadow, LibraryHighlight);
  DrawChiselledEdge(painter, rect().adjusted(1, 1, -1, -1), 1, LibraryText, LibraryFace);
}
