#include "platform/qt/dialog_library/dialog_library_button_face.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/dialog_library/dialog_library_look.h"

namespace {

constexpr int BevelWidth = 2;
const QColor MarkFill{0, 168, 0};
const QColor MarkOutline{0, 88, 0};

int FrameWidth(const ButtonLook& look) { return look.Default ? 2 : 1; }

QRect InsideFrame(const QRect& button, const ButtonLook& look) {
  const int frame = FrameWidth(look);
  return button.adjusted(frame, frame, -frame, -frame);
}

// The black frame. The outermost ring leaves out its corner pixels, so that
// the button's corners look rounded on any background.
void PaintFrame(QPainter& painter, const QRect& b, const ButtonLook& look) {
  painter.fillRect(QRect(QPoint(b.left() + 1, b.top()), QPoint(b.right() - 1, b.top())),
                   LibraryText);
  painter.fillRect(QRect(QPoint(b.left() + 1, b.bottom()), QPoint(b.right() - 1, b.bottom())),
                   LibraryText);
  painter.fillRect(QRect(QPoint(b.left(), b.top() + 1), QPoint(b.left(), b.bottom() - 1)),
                   LibraryText);
  painter.fillRect(QRect(QPoint(b.right(), b.top() + 1), QPoint(b.right(), b.bottom() - 1)),
                   LibraryText);
  if (look.Default)
    DrawChiselledEdge(painter, b.adjusted(1, 1, -1, -1), 1, LibraryText, LibraryText);
}

// Face, frame and bevel; returns the content area.
QRect PaintBevelledButton(QPainter& painter, const QRect& button, const ButtonLook& look) {
  const QRect inside = InsideFrame(button, look);
  painter.fillRect(inside, LibraryFace);
  PaintFrame(painter, button, look);
  if (look.Pressed)
    DrawChiselledEdge(painter, inside, 1, LibraryShadow, LibraryFace);
  else
    DrawChiselledEdge(painter, inside, BevelWidth, LibraryHighlight, LibraryShadow);
  return ButtonContentArea(button, look);
}

// Every other pixel of the rectangle's outline, starting at its top-left corner.
void PaintFocusFrame(QPainter& painter, const QRect& rect) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (const int y : {rect.top(), rect.bottom()})
      if ((x + y - rect.left() - rect.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, LibraryText);
  for (int y = rect.top() + 1; y < rect.bottom(); ++y)
    for (const int x : {rect.left(), rect.right()})
      if ((x + y - rect.left() - rect.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, LibraryText);
}

// The focus frame two pixels around what the face shows, within the content.
void PaintContentFocus(QPainter& painter, const QRect& shown, const QRect& content) {
  PaintFocusFrame(painter, shown.adjusted(-2, -1, 2, 1) & content);
}

}  // namespace

QRect ButtonContentArea(const QRect& button, const ButtonLook& look) {
  const QRect inside =
      InsideFrame(button, look).adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
  return look.Pressed ? inside.translated(1, 1) : inside;
}

QPolygonF CheckMarkPolygon(const QRectF& square) {
  // On a grid of 16 by 16: both strokes are as thick as each other.
  static constexpr QPointF Grid[] = {{0, 9}, {3, 6}, {6, 9}, {13, 2}, {16, 5}, {6, 15}};
  QPolygonF mark;
  for (const QPointF& point : Grid)
    mark << QPointF(square.left() + point.x() * square.width() / 16,
                    square.top() + point.y() * square.height() / 16);
  return mark;
}

void PaintOkFace(QPainter& painter, const QRect& button, const ButtonLook& look,
                 const QFont& font) {
  const QRect content = PaintBevelledButton(painter, button, look);
  const QString text = QStringLiteral("OK");
  const QFontMetrics metrics(font);
  const int mark = std::max(1, std::min(content.height() * 11 / 20, content.width() / 3));
  const int gap = std::max(2, mark / 4);
  const int textWidth = metrics.horizontalAdvance(text);
  const int left = content.left() + (content.width() - (mark + gap + textWidth)) / 2;
  const QRect markSquare(left, content.top() + (content.height() - mark) / 2, mark, mark);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(MarkOutline, 1));
  painter.setBrush(MarkFill);
  painter.drawPolygon(CheckMarkPolygon(markSquare));
  painter.restore();

  const QRect textArea(markSquare.right() + 1 + gap, content.top(), textWidth, content.height());
  painter.setFont(font);
  painter.setPen(LibraryText);
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text);
  if (look.Focused) {
    const int textHeight = metrics.height();
    const QRect textCell(textArea.left(), content.top() + (content.height() - textHeight) / 2,
                         textWidth, textHeight);
    PaintContentFocus(painter, markSquare.united(textCell), content);
  }
}

void PaintTextFace(QPainter& painter, const QRect& button, const ButtonLook& look,
                   const QString& text, const QFont& font) {
  const QRect content = PaintBevelledButton(painter, button, look);
  const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  painter.setFont(font);
  painter.setPen(LibraryText);
  painter.drawText(content, flags, text);
  if (look.Focused && !text.isEmpty())
    PaintContentFocus(painter, QFontMetrics(font).boundingRect(content, flags, text), content);
}

QImage FittedPicture(const QImage& picture, const QSize& button) {
  if (picture.width() <= button.width() && picture.height() <= button.height()) return picture;
  return picture.scaled(button, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PaintPictureFace(QPainter& painter, const QRect& button, const QImage& picture) {
  const QImage shown = FittedPicture(picture, button.size());
  QRect place(QPoint(), shown.size());
  place.moveCenter(button.center());
  painter.drawImage(place.topLeft(), shown);
}
