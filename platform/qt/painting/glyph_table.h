#pragma once
// What a realised font needs for measuring and drawing its 256 single-byte
// characters: ascent, cell height, each character's advance and, where it
// can be taken, each character's ink as runs of pixels.
//
// The ink is taken once from Qt drawing each character alone, exactly as the
// characters of a text are drawn one by one at their measured advances, so
// copying the runs gives Qt's pixels without laying out any text. Tables are
// made once per logical font and shared; they hold no Qt object, so they may
// outlive the application object.

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi_objects.h"

// One row of a character's ink, relative to the pen: the pixels X0 <= x < X1
// on the row Dy below the baseline (negative: above).
struct InkRun {
  int16_t Dy;
  int16_t X0;
  int16_t X1;
};

// The character of a code page 1252 byte, as Qt is given it to draw.
QString GlyphText(unsigned char c);

class GlyphTable {
 public:
  // The shared table of a logical font, made from the Qt font it stands for.
  static std::shared_ptr<const GlyphTable> For(const LOGFONT& logFont, const QFont& font);

  explicit GlyphTable(const QFont& font);

  int Ascent() const { return AscentPixels; }
  int CellHeight() const { return CellPixels; }
  int Advance(unsigned char c) const { return CharAdvances[c]; }
  const TFontImpl::AdvanceTable& Advances() const { return CharAdvances; }
  // False for faces whose ink cannot be copied (antialiased, or too large to
  // take); those are drawn by Qt.
  bool HasInk() const { return !InkStart.empty(); }
  std::span<const InkRun> Ink(unsigned char c) const;
  // The rows the ink of any character covers, relative to the baseline.
  int InkTop() const { return InkTopDy; }
  int InkBottom() const { return InkBottomDy; }  // exclusive

 private:
  bool TakeInk(const QFont& font);

  int AscentPixels = 0;
  int CellPixels = 0;
  TFontImpl::AdvanceTable CharAdvances{};
  std::vector<InkRun> Runs;
  std::vector<uint32_t> InkStart;  // 257 offsets into Runs once taken
  int InkTopDy = 0;
  int InkBottomDy = 0;
};
