#pragma once
// The "STATIC" control: a text, left-aligned, centred or right-aligned and
// wrapped at word boundaries, optionally framed (WS_BORDER). Without
// SS_NOPREFIX an '&' marks the next character as a mnemonic and "&&" shows one '&'.

#include <QWidget>

#include "platform/win_types.h"

class StaticControl : public QWidget {
 public:
  StaticControl(DWORD style, const QString& text, QWidget* parent);
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int TextFlags() const;
  QString AccessibleText() const;

  DWORD Style;
  QString Text;
};
