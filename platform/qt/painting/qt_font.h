#pragma once
// A font realised on Qt. Every character advances by a whole number of
// pixels from a table made once, and drawing places each glyph by that same
// table, so that a measured width is always the width painted.

#include <QFont>
#include <QString>
#include <memory>

#include "platform/gdi_objects.h"
#include "platform/qt/painting/glyph_table.h"

// The face the program's sans-serif names stand for: DejaVu Sans where it is
// installed, else Liberation Sans. Fully hinted as bilevel glyphs at the
// program's small sizes, DejaVu Sans keeps its digits apart and each letter
// distinct, the dot of its bold "i" clear of the stem; its condensed cut
// fuses that dot and draws "l" and "I" alike, and Liberation Sans joins
// neighbouring digits ("10000" reads as a chain).
QString SansSerifFamily();

// The Qt font for a logical font: "helv", "MS Sans Serif" and an empty face
// become SansSerifFamily(); a negative height is the character height, a
// positive one the cell height (ascent + descent), both in pixels.
QFont FontFromLogFont(const LOGFONT& logFont);
// A regular face at a size in points on this screen, as dialogs and their
// controls ask for it.
QFont RegularPointFont(const char* face, int points);

class QtFontImpl final : public TFontImpl {
 public:
  explicit QtFontImpl(const LOGFONT& logFont);

  const QFont& Font() const { return Face; }
  int Ascent() const { return Table->Ascent(); }
  const GlyphTable& Glyphs() const { return *Table; }

 private:
  QFont Face;
  std::shared_ptr<const GlyphTable> Table;
};
