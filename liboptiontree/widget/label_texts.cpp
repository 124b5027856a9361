/*
 * Hands out prepared text from a hash keyed by the label alone, which suffices because a changed
 * font empties it first.
 */
#include "label_texts.h"

const QStaticText& LabelTexts::of(const QString& label, const QFont& font) {
  if (font != font_) {
    font_ = font;
    texts_.clear();
  }
  if (const auto found = texts_.constFind(label); found != texts_.constEnd()) return *found;
  if (texts_.size() >= Most) texts_.clear();
  QStaticText text(label);
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), font);
  return *texts_.insert(label, text);
}
