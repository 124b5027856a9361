/*
 * Compares what the scroll bar would show now with what the kept image shows, and repaints the
 * image only when they differ.
 */
#include "platform/qt/painting/kept_scroll_bar_face.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "platform/qt/painting/scroll_bar_face.h"

KeptScrollBarFace::Look KeptScrollBarFace::LookOf(const QStyleOptionSlider& option,
                                                  const QWidget& bar) {
  // The thumb's rectangle is in whole pixels, so a value change too small to move it leaves the
  // look equal.
  return {
      option.rect.size(),
      bar.devicePixelRatioF(),
      bar.style(),
      option.palette.cacheKey(),
      static_cast<int>(option.state),
      static_cast<int>(option.activeSubControls),
      bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar),
      option.maximum > option.minimum};
}

const QImage& KeptScrollBarFace::For(const QStyleOptionSlider& option, const QWidget& bar) {
  const Look look = LookOf(option, bar);
  if (look == Kept && !Face.isNull()) return Face;
  Kept = look;
  // Sized in device pixels: 16 by 200 at ratio 1.5 becomes 24 by 300.
  Face = QImage(option.rect.size() * look.PixelRatio, QImage::Format_RGB32);
  Face.setDevicePixelRatio(look.PixelRatio);
  // What the face leaves out shows the window's colour, as the frame
  // beneath a bar would.
  Face.fill(option.palette.color(QPalette::Window));
  QPainter painter(&Face);
  // Puts the option's top-left corner at the image's origin, wherever it lies in the bar.
  painter.translate(-option.rect.topLeft());
  PaintScrollBarFace(painter, option, bar);
  return Face;
}
