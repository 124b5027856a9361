#include "platform/qt/controls/static_control.h"

#include <QPainter>

#include "platform/control_styles.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/system_colors.h"

namespace {

// The text without the marks of a mnemonic, as a screen reader reads it.
QString WithoutMnemonics(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

}  // namespace

StaticControl::StaticControl(DWORD style, const QString& text, QWidget* parent)
    : QWidget(parent), Style(style), Text(text) {
  setAccessibleName(AccessibleText());
}

void StaticControl::SetText(const QString& text) {
  Text = text;
  // Tells a screen reader of the new name too.
  setAccessibleName(AccessibleText());
  update();
}

QString StaticControl::AccessibleText() const {
  return (Style & SS_NOPREFIX) ? Text : WithoutMnemonics(Text);
}

int StaticControl::TextFlags() const {
  int flags = Qt::AlignTop | Qt::TextWordWrap;
  switch (Style & SS_TYPEMASK) {
    case SS_CENTER: flags |= Qt::AlignHCenter; break;
    case SS_RIGHT: flags |= Qt::AlignRight; break;
    default: flags |= Qt::AlignLeft; break;
  }
  if (!(Style & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  return flags;
}

void StaticControl::paintEvent(QPaintEvent*) {
  // No background of its own: the dialog (or a group box) shows through.
  QPainter painter(this);
  QRect textArea = rect();
  if ((Style & WS_BORDER) && width() > 0 && height() > 0) {
    painter.setPen(ColorOf(SystemColor(COLOR_WINDOWTEXT)));
    painter.drawRect(textArea.adjusted(0, 0, -1, -1));
    textArea.adjust(1, 1, -1, -1);
  }
  painter.setPen(ColorOf(SystemColor(COLOR_WINDOWTEXT)));
  painter.drawText(textArea, TextFlags(), Text);
}
