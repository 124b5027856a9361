#include "platform/qt/painting/qt_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "platform/qt/painting/cp1252_text.h"
#include "platform/qt/painting/screen_metrics.h"

namespace {

// What an unspecified height (0) gets: 9 points at 96 dpi.
constexpr int DefaultCharacterHeight = 12;
// Heights beyond any screen are cut to this, so that absurd values stay cheap.
constexpr int LargestHeight = 1000;

bool IsSystemSansFace(const QString& face) {
  const QString name = face.trimmed().toLower();
  return name.isEmpty() || name == "helv" || name == "ms sans serif";
}

int CellHeightOf(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The largest character height whose cell is not taller than the given one.
int CharacterHeightForCell(QFont font, int cellHeight) {
  font.setPixelSize(cellHeight);
  const int cellAtSameSize = std::max(1, CellHeightOf(font));
  int size = std::max(1, cellHeight * cellHeight / cellAtSameSize);
  for (;;) {
    font.setPixelSize(size + 1);
    if (CellHeightOf(font) > cellHeight) break;
    ++size;
  }
  for (;;) {
    font.setPixelSize(size);
    if (size == 1 || CellHeightOf(font) <= cellHeight) return size;
    --size;
  }
}

QFont::Weight WeightOf(int lfWeight) {
  if (lfWeight <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::clamp(lfWeight, 100, 900));
}

}  // namespace

QString SansSerifFamily() {
  static const QString family =
      QFontDatabase::hasFamily("DejaVu Sans") ? QString("DejaVu Sans") : QString("Liberation Sans");
  return family;
}

QFont RegularPointFont(const char* face, int points) {
  LOGFONT logFont;
  logFont.lfHeight = -MulDiv(points, ScreenDpiY(), 72);
  logFont.lfWeight = FW_NORMAL;
  std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
  return FontFromLogFont(logFont);
}

QFont FontFromLogFont(const LOGFONT& logFont) {
  const char* faceEnd = std::find(logFont.lfFaceName, logFont.lfFaceName + LF_FACESIZE, '\0');
  const QString face =
      FromCp1252({logFont.lfFaceName, static_cast<size_t>(faceEnd - logFont.lfFaceName)});
  QFont font;
  if (IsSystemSansFace(face))
    font.setFamily(SansSerifFamily());
  else
    font.setFamilies(QStringList{face, SansSerifFamily()});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(WeightOf(logFont.lfWeight));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  // Bilevel glyphs at whole-pixel positions, as on the old screens, one per
  // character: no ligatures ("fi"), so that a text is as wide as its characters.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  const int height = std::clamp(logFont.lfHeight, -LargestHeight, LargestHeight);
  if (height < 0)
    font.setPixelSize(-height);
  else if (height > 0)
    font.setPixelSize(CharacterHeightForCell(font, height));
  else
    font.setPixelSize(DefaultCharacterHeight);
  return font;
}

QtFontImpl::QtFontImpl(const LOGFONT& logFont)
    : Face(FontFromLogFont(logFont)), Table(GlyphTable::For(logFont, Face)) {
  SetMetrics(Table->Advances(), Table->CellHeight());
}
