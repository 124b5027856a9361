#include "platform/qt/painting/rgba_image.h"

QImage QImageOf(const RgbaImage& image) {
  // Rgba is laid out in memory as Qt's ARGB32.
  const QImage view(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Width, image.Height,
                    QImage::Format_ARGB32);
  return view.copy();
}
