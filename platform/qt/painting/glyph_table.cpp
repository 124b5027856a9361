#include "platform/qt/painting/glyph_table.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "platform/code_page_1252.h"

namespace {

// Fonts with cells higher than this are drawn by Qt: taking their ink would
// cost more than it saves.
constexpr int LargestInkSize = 64;
constexpr QRgb PaperPixel = 0xFFFFFFFF;
constexpr QRgb InkPixel = 0xFF000000;

using FontKey = std::array<char, sizeof(LOGFONT)>;

// Every field of the logical font, so that no two fonts ever share a table.
FontKey KeyOf(const LOGFONT& logFont) {
  static_assert(std::has_unique_object_representations_v<LOGFONT>);
  FontKey key;
  std::memcpy(key.data(), &logFont, sizeof logFont);
  return key;
}

}  // namespace

QString GlyphText(unsigned char c) { return QString(QChar(Cp1252ToUnicode(c))); }

std::shared_ptr<const GlyphTable> GlyphTable::For(const LOGFONT& logFont, const QFont& font) {
  static std::map<FontKey, std::shared_ptr<const GlyphTable>> tables;
  std::shared_ptr<const GlyphTable>& table = tables[KeyOf(logFont)];
  if (!table) table = std::make_shared<const GlyphTable>(font);
  return table;
}

GlyphTable::GlyphTable(const QFont& font) {
  const QFontMetrics metrics(font);
  AscentPixels = metrics.ascent();
  CellPixels = metrics.ascent() + metrics.descent();
  for (int c = 0; c < 256; ++c)
    CharAdvances[c] = metrics.horizontalAdvance(GlyphText(static_cast<unsigned char>(c)));
  if (!TakeInk(font)) {
    Runs.clear();
    InkStart.clear();
  }
}

std::span<const InkRun> GlyphTable::Ink(unsigned char c) const {
  return std::span(Runs).subspan(InkStart[c], InkStart[c + 1] - InkStart[c]);
}

// Each character is drawn alone in black on white, the way text is drawn on
// a window, with a margin of the cell height all round its cell and its
// advance, and its black pixels are read back row by row. Any other colour
// means antialiasing, and ink on the edge may have been cut off: either way
// there is no table.
bool GlyphTable::TakeInk(const QFont& font) {
  const int margin = std::max(CellPixels, 1);
  if (margin > LargestInkSize) return false;
  const int widest = *std::max_element(CharAdvances.begin(), CharAdvances.end());
  QImage cell(widest + 2 * margin, 3 * margin, QImage::Format_RGB32);
  const QPoint pen(margin, margin + AscentPixels);
  QPainter painter(&cell);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor(Qt::black));
  InkTopDy = 0;
  InkBottomDy = 0;
  for (int c = 0; c < 256; ++c) {
    InkStart.push_back(static_cast<uint32_t>(Runs.size()));
    painter.fillRect(cell.rect(), QColor(Qt::white));
    painter.drawText(pen, GlyphText(static_cast<unsigned char>(c)));
    for (int y = 0; y < cell.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
      for (int x = 0; x < cell.width();) {
        if (row[x] == PaperPixel) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < cell.width() && row[x] == InkPixel) ++x;
        if (x == start) return false;
        const bool onEdge = start == 0 || x == cell.width() || y == 0 || y == cell.height() - 1;
        if (onEdge) return false;
        const int dy = y - pen.y();
        Runs.push_back({static_cast<int16_t>(dy), static_cast<int16_t>(start - pen.x()),
                        static_cast<int16_t>(x - pen.x())});
        InkTopDy = std::min(InkTopDy, dy);
        InkBottomDy = std::max(InkBottomDy, dy + 1);
      }
    }
  }
  InkStart.push_back(static_cast<uint32_t>(Runs.size()));
  return true;
}
