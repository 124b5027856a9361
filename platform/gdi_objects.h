#pragma once
// Fonts, pens and brushes. Pens and brushes are plain values; a font carries
// the backend's font engine object, made once when the font is created, so
// that measuring and drawing with one TFont always use the same metrics.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/geometry.h"
#include "platform/win_types.h"

constexpr int LF_FACESIZE = 32;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct LOGFONT {
  int lfHeight = 0;  // negative: character height; positive: cell height
  int lfWidth = 0;
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

// A backend's realised font. Text is single-byte (code page 1252), and each
// character advances by a whole number of pixels fixed when the font is made:
// measuring is a sum over the font's own table, which the backend's drawing
// follows too.
class TFontImpl {
 public:
  using AdvanceTable = std::array<int, 256>;

  virtual ~TFontImpl() = default;

  // Width and height of the text's cells, as TextOut would cover them.
  TSize Extent(std::string_view text) const {
    int width = 0;
    for (const char c : text) width += Advance(static_cast<unsigned char>(c));
    return {width, Height};
  }
  // The same for a C string: the characters before its terminating zero, at
  // most limit of them. (A view is measured whole, as it is drawn whole.)
  TSize ExtentUpTo(const char* text, size_t limit) const {
    int width = 0;
    for (size_t i = 0; i < limit && text[i] != '\0'; ++i)
      width += Advance(static_cast<unsigned char>(text[i]));
    return {width, Height};
  }
  // The same up to the terminating zero, with one test a character.
  TSize ExtentOf(const char* text) const {
    int width = 0;
    for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
      width += Advance(*c);
    return {width, Height};
  }
  int Advance(unsigned char c) const { return Advances[c]; }

 protected:
  TFontImpl() = default;
  // Set once, while the backend makes the font.
  void SetMetrics(const AdvanceTable& advances, int cellHeight) {
    Advances = advances;
    Height = cellHeight;
  }

 private:
  AdvanceTable Advances{};
  int Height = 0;
};

class TFont {
 public:
  explicit TFont(const LOGFONT* logFont);
  TFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false);

  const LOGFONT& GetLogFont() const { return LogFont; }
  const TFontImpl& Impl() const { return *Engine; }

 private:
  LOGFONT LogFont;
  std::shared_ptr<const TFontImpl> Engine;
};

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

struct TPen {
  COLORREF Color = 0;
  int Width = 1;
  int Style = PS_SOLID;
  TPen() = default;
  explicit TPen(COLORREF color, int width = 1, int style = PS_SOLID)
      : Color(color), Width(width), Style(style) {}
};

struct TBrush {
  COLORREF Color = 0;
  bool Hollow = false;
  TBrush() = default;
  explicit TBrush(COLORREF color) : Color(color) {}
  static TBrush HollowBrush() {
    TBrush b;
    b.Hollow = true;
    return b;
  }
};

// Stock objects the program asks for by index.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
