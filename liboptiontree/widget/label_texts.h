#pragma once
// The labels of the rows, laid out once and kept: shaping a label is most of
// what painting a row costs, and a repaint after a check or a toggle shows
// the same labels again. Bounded, and emptied when the font changes.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class LabelTexts {
 public:
  // The label laid out in the font, on one line.
  const QStaticText& of(const QString& label, const QFont& font);

 private:
  // A few pages of rows; beyond it the cache starts over.
  static constexpr qsizetype Most = 1024;

  QFont font_;
  QHash<QString, QStaticText> texts_;
};
