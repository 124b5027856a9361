#pragma once
// A scroll bar's face kept as an image and drawn again only when it would
// look different: a click on an arrow moves the thumb by less than a pixel
// for most lines of a long document, and then the bar's repaint after the
// click shows the same face as before.

#include <QImage>
#include <QStyleOptionSlider>

class KeptScrollBarFace {
 public:
  // The face for the option, drawn by PaintScrollBarFace, or the one kept
  // when nothing it shows has changed.
  const QImage& For(const QStyleOptionSlider& option, const QWidget& bar);

 private:
  // What the face's pixels depend on.
  struct Look {
    QSize Size;
    qreal PixelRatio = 0;
    const void* Style = nullptr;
    qint64 Palette = 0;
    int State = 0;
    int Held = 0;
    QRect Thumb;
    bool HasThumb = false;

    bool operator==(const Look&) const = default;
  };

  static Look LookOf(const QStyleOptionSlider& option, const QWidget& bar);

  Look Kept;
  QImage Face;
};
