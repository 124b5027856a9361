#pragma once
// The boxes and radio indicators of the rows, drawn by the widget's style
// once per look and kept as pixmaps in device pixels: a page of rows then
// costs one blit per indicator instead of one trip through the style.
//
// Styles commonly derive the indicator's outline from the window colour,
// which vanishes on a black high-contrast base and fades on dark ones.
// Where the style's unchecked indicator stands out from the base by less
// than the 3:1 that user interface parts need, every indicator of that kind
// gets an outline in the palette's text colour (dimmed for locked rows).

#include <QPixmap>
#include <array>
#include <cstdint>

#include "OptionTree/check_state.h"

class QPainter;
class QRect;
class QStyle;
class QWidget;

enum class IndicatorKind : std::uint8_t { Check, Radio };

struct IndicatorLook {
  IndicatorKind kind = IndicatorKind::Check;
  OptionTree::CheckState state = OptionTree::CheckState::Unchecked;
  bool locked = false;
};

class IndicatorPixmaps {
 public:
  void draw(QPainter& painter, const QWidget& widget, const QRect& box, const IndicatorLook& look);

 private:
  // What every pixmap depends on besides its look; any change empties the
  // cache, so it never holds more than one set.
  struct Setting {
    const QStyle* style = nullptr;
    qint64 palette = 0;
    bool active = false;
    bool enabled = false;
    qreal ratio = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Setting&) const = default;
  };
  static constexpr std::size_t KindCount = 2;
  static constexpr std::size_t StateCount = 3;
  static constexpr std::size_t Looks = KindCount * StateCount * 2;

  const QPixmap& pixmapOf(const QWidget& widget, const QRect& box, qreal ratio,
                          const IndicatorLook& look);
  bool needsOutline(const QWidget& widget, const QRect& box, qreal ratio, IndicatorKind kind);

  Setting setting_;
  std::array<QPixmap, Looks> pixmaps_;
  // Per kind: unknown until first asked, then whether the style's own
  // outline is too faint.
  std::array<std::int8_t, KindCount> outlined_{-1, -1};
};
