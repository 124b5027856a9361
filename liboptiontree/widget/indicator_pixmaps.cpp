/*
 * Draws check boxes and radio indicators through the widget's style, keeps them as pixmaps and
 * adds an outline where the style's own drawing is too faint. A draw call works out the device
 * scale, fetches the pixmap for the look and copies it to the row. On a miss the style paints into
 * a transparent pixmap, after a trial image of the unchecked indicator has been measured against
 * the base colour. Pixmaps and outline verdicts belong to one setting of style, palette, size,
 * scale and widget state, and are dropped together when it changes.
 */
#include "indicator_pixmaps.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>

using OptionTree::CheckState;

namespace {

// The least contrast that parts of a user interface need against what
// surrounds them.
constexpr double LeastContrast = 3.0;

// Turns a channel from 0 to 255 into linear light from 0 to 1. The curve is steep: 128, half the
// channel's range, gives only about 0.22.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
         0.0722 * Linear(colour.blue());
}

double Contrast(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

double Contrast(const QColor& a, const QColor& b) { return Contrast(Luminance(a), Luminance(b)); }

QColor Mix(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// A pixel of the indicator as it shows over the row's background.
QColor Over(QRgb premultiplied, const QColor& background) {
  const int alpha = qAlpha(premultiplied);
  // The top colour is already multiplied by its alpha, so only the background is scaled. With
  // alpha 128, a premultiplied 64 over 255 gives 64 + 255 * 127 / 255 = 191.
  auto channel = [alpha](int top, int below) { return top + below * (255 - alpha) / 255; };
  return QColor(channel(qRed(premultiplied), background.red()),
                channel(qGreen(premultiplied), background.green()),
                channel(qBlue(premultiplied), background.blue()));
}

QStyle::State CheckStateFlags(CheckState state) {
  switch (state) {
    case CheckState::Checked: return QStyle::State_On;
    case CheckState::Mixed: return QStyle::State_NoChange;
    case CheckState::Unchecked: break;
  }
  return QStyle::State_Off;
}

QStyle::State EnabledFlags(const QWidget& widget, bool locked) {
  return widget.isEnabled() && !locked ? QStyle::State_Enabled : QStyle::State_None;
}

// Locked rows take the disabled colours even in an enabled widget; other rows follow the widget's
// current group, active or inactive.
QPalette::ColorGroup GroupOf(const QWidget& widget, bool locked) {
  return widget.isEnabled() && !locked ? widget.palette().currentColorGroup() : QPalette::Disabled;
}

// A radio indicator has no partial state of its own: a mixed exclusive group
// shows the empty circle with a bar in the text colour across its centre.
void PaintMixedBar(QPainter& painter, const QWidget& widget, const QRect& box, bool locked) {
  // At least 2 high, so that it stays visible in small boxes. A box of 16 by 16 at the origin gets
  // a bar 8 wide from x 4, filling the rows 7 and 8.
  const int barHeight = std::max(2, box.height() / 6);
  const QRect bar(box.left() + box.width() / 4, box.center().y() - barHeight / 2 + 1,
                  box.width() - box.width() / 2, barHeight);
  painter.fillRect(bar, widget.palette().color(GroupOf(widget, locked), QPalette::Text));
}

void PaintRadio(QPainter& painter, const QWidget& widget, const QRect& box,
                const IndicatorLook& look) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.rect = box;
  // Assigned, not added to: the hover and focus flags that initFrom took from the widget must not
  // get into the pixmap, because they are no part of the cache's setting.
  option.state = EnabledFlags(widget, look.locked) |
                 (look.state == CheckState::Checked ? QStyle::State_On : QStyle::State_Off);
  widget.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &widget);
  if (look.state == CheckState::Mixed) PaintMixedBar(painter, widget, box, look.locked);
}

void PaintCheck(QPainter& painter, const QWidget& widget, const QRect& box,
                const IndicatorLook& look) {
  QStyleOptionViewItem option;
  option.initFrom(&widget);
  option.rect = box;
  option.state = EnabledFlags(widget, look.locked) | CheckStateFlags(look.state);
  option.features = QStyleOptionViewItem::HasCheckIndicator;
  widget.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter, &widget);
}

void PaintByStyle(QPainter& painter, const QWidget& widget, const QRect& box,
                  const IndicatorLook& look) {
  if (look.kind == IndicatorKind::Radio)
    PaintRadio(painter, widget, box, look);
  else
    PaintCheck(painter, widget, box, look);
}

// The text colour for an enabled row; for a locked one the palette's
// disabled text where it still stands out, else halfway to the base.
QColor OutlineColour(const QWidget& widget, bool locked) {
  const QPalette& palette = widget.palette();
  const QColor base = palette.color(QPalette::Base);
  // Passing false asks for the colour of an unlocked row, which the mix for a locked one starts
  // from.
  const QColor text = palette.color(GroupOf(widget, false), QPalette::Text);
  if (!locked) return text;
  const QColor dimmed = palette.color(QPalette::Disabled, QPalette::Text);
  // Halfway between black text and a white base is 127 per channel, still about 4:1 against the
  // base.
  return Contrast(dimmed, base) >= LeastContrast ? dimmed : Mix(text, base);
}

void PaintOutline(QPainter& painter, const QWidget& widget, const QRect& box,
                  const IndicatorLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(OutlineColour(widget, look.locked), 1.0));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path, so half a unit inwards keeps the whole line within the box.
  // For a width of 16 the path runs from 0.5 to 15.5 and the line covers 0 to 16.
  const QRectF edge = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
  if (look.kind == IndicatorKind::Radio)
    painter.drawEllipse(edge);
  else
    painter.drawRect(edge);
  painter.restore();
}

QSize DeviceSize(const QRect& box, qreal ratio) {
  // Rounded up so that a fractional scale cuts nothing off: 13 at a ratio of 1.25 is 16.25 and
  // becomes 17.
  return {qCeil(box.width() * ratio), qCeil(box.height() * ratio)};
}

}  // namespace

void IndicatorPixmaps::draw(QPainter& painter, const QWidget& widget, const QRect& box,
                            const IndicatorLook& look) {
  // An empty box would lead to a null pixmap, which cannot be painted on.
  if (box.isEmpty()) return;
  // From the painter's scale to device pixels, not the widget's ratio: a
  // picture rendered at another ratio than the screen's gets indicators in
  // its own pixels.
  const qreal scale = std::abs(painter.deviceTransform().m22());
  // The vertical scale is zero when the painter is turned by a quarter, and a ratio of zero would
  // make an empty pixmap.
  const qreal ratio = scale > 0 ? scale : 1.0;
  painter.drawPixmap(box.topLeft(), pixmapOf(widget, box, ratio, look));
}

const QPixmap& IndicatorPixmaps::pixmapOf(const QWidget& widget, const QRect& box, qreal ratio,
                                          const IndicatorLook& look) {
  const Setting now{widget.style(),
                    widget.palette().cacheKey(),
                    widget.isActiveWindow(),
                    widget.isEnabled(),
                    ratio,
                    box.width(),
                    box.height()};
  if (!(now == setting_)) {
    setting_ = now;
    pixmaps_ = {};
    // The verdicts depend on the style, the palette and the size as well, so they go back to
    // unknown together with the pixmaps.
    outlined_ = {-1, -1};
  }
  const auto kind = static_cast<std::size_t>(look.kind);
  // Each look has its own slot: kind 1 with state value 2 and locked gives (1 * 3 + 2) * 2 + 1 =
  // 11, the last of the 12. This needs state values from 0 to 2. The reference lets the code below
  // fill the slot in place.
  QPixmap& pixmap = pixmaps_[(kind * StateCount + static_cast<std::size_t>(look.state)) * 2 +
                             (look.locked ? 1 : 0)];
  if (!pixmap.isNull()) return pixmap;
  const bool outline = needsOutline(widget, box, ratio, look.kind);
  pixmap = QPixmap(DeviceSize(box, ratio));
  // Set before the painter is opened, so that the painting below works in the box's logical units
  // at any ratio.
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap has undefined content, and the row's background has to show through around the
  // indicator.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QRect local(QPoint(0, 0), box.size());
  PaintByStyle(painter, widget, local, look);
  if (outline) PaintOutline(painter, widget, local, look);
  return pixmap;
}

bool IndicatorPixmaps::needsOutline(const QWidget& widget, const QRect& box, qreal ratio,
                                    IndicatorKind kind) {
  // A reference, so that the verdict stored at the end saves the next look of this kind the trial
  // drawing.
  std::int8_t& known = outlined_[static_cast<std::size_t>(kind)];
  if (known >= 0) return known != 0;
  // This format stores each pixel as a premultiplied 32-bit value, which both the scan by QRgb and
  // the blending in Over rely on.
  QImage image(DeviceSize(box, ratio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&image);
    // The unchecked look is the test for the whole kind: with no mark inside, its edge is all
    // there is to see.
    PaintByStyle(painter, widget, QRect(QPoint(0, 0), box.size()), {kind, CheckState::Unchecked});
  }
  const QColor base = widget.palette().color(QPalette::Base);
  const double baseLuminance = Luminance(base);
  // 1 is the contrast of equal colours, so an indicator that leaves the image transparent counts
  // as too faint.
  double strongest = 1.0;
  // A style's indicator has few colours, mostly in runs: each run is
  // weighed once, which keeps the first paint of a new widget short.
  QRgb weighed = qPremultiply(base.rgba());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == weighed || qAlpha(line[x]) == 0) continue;
      weighed = line[x];
      // The strongest pixel decides, not the average, as a thin but clear edge is enough to make
      // the box stand out.
      strongest = std::max(strongest, Contrast(Luminance(Over(line[x], base)), baseLuminance));
    }
  }
  known = strongest < LeastContrast ? 1 : 0;
  return known != 0;
}
