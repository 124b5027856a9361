/*
 * Draws the button faces and works out where their parts go. The OK and text faces share one path:
 * PaintBevelledButton draws the ground and returns the content area, the face centres its content
 * there, and a dotted frame clipped to that area marks the focus. The picture face has no frame or
 * bevel and places its fitted image on the bare button. Nothing is kept between calls; the state
 * comes in with each one.
 */
#include "platform/qt/dialog_library/dialog_library_button_face.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/dialog_library/dialog_library_look.h"
#include "platform/qt/painting/classic_edges.h"

namespace {

constexpr int BevelWidth = 2;
const QColor MarkFill{0, 168, 0};
const QColor MarkOutline{0, 88, 0};

QRect InsideFrame(const QRect& button, const ButtonLook& look) {
  const int frame = ButtonFrameWidth(look.Default);
  return button.adjusted(frame, frame, -frame, -frame);
}

// Face, frame and bevel; returns the content area.
QRect PaintBevelledButton(QPainter& painter, const QRect& button, const ButtonLook& look) {
  const QRect inside = InsideFrame(button, look);
  // The fill goes first because the bevel is drawn over the edge of the same area.
  painter.fillRect(inside, LibraryFace);
  PaintButtonFrame(painter, button, look.Default, LibraryText);
  // Pressed, a single shadow line shows at the top and left; the other two sides take the face
  // colour and vanish into it.
  if (look.Pressed)
    DrawChiselledEdge(painter, inside, 1, LibraryShadow, LibraryFace);
  else
    DrawChiselledEdge(painter, inside, BevelWidth, LibraryHighlight, LibraryShadow);
  return ButtonContentArea(button, look);
}

// The focus frame two pixels around what the face shows, within the content.
void PaintContentFocus(QPainter& painter, const QRect& shown, const QRect& content) {
  // The intersection with the content keeps the frame off the bevel when the text fills the
  // button.
  PaintDottedFrame(painter, shown.adjusted(-2, -1, 2, 1) & content, LibraryText);
}

}  // namespace

QRect ButtonContentArea(const QRect& button, const ButtonLook& look) {
  // The full bevel is taken off even while pressed, when the drawn edge is thinner, so the content
  // moves but keeps its size. With a frame of 2, a button of 80 by 30 leaves 72 by 22.
  const QRect inside =
      InsideFrame(button, look).adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
  return look.Pressed ? inside.translated(1, 1) : inside;
}

QPolygonF CheckMarkPolygon(const QRectF& square) {
  // On a grid of 16 by 16: both strokes are as thick as each other.
  static constexpr QPointF Grid[] = {{0, 9}, {3, 6}, {6, 9}, {13, 2}, {16, 5}, {6, 15}};
  // Each grid step is a sixteenth of the square: in one of side 32 at left 10, the grid's x of 3
  // lands at 10 + 3 * 32 / 16 = 16.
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
  // The mark takes 11/20 of the height but at most a third of the width, and at least one pixel.
  // Content of 72 by 22 gives min(12, 24) = 12, and a gap of 3.
  const int mark = std::max(1, std::min(content.height() * 11 / 20, content.width() / 3));
  const int gap = std::max(2, mark / 4);
  const int textWidth = metrics.horizontalAdvance(text);
  // Mark, gap and text are centred as one group: 12 + 3 + a text 17 wide make 32, which starts (72
  // - 32) / 2 = 20 pixels into the content.
  const int left = content.left() + (content.width() - (mark + gap + textWidth)) / 2;
  const QRect markSquare(left, content.top() + (content.height() - mark) / 2, mark, mark);

  // Saving and restoring keeps the antialiasing, the outline pen and the green brush from the text
  // and the focus frame drawn afterwards.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(MarkOutline, 1));
  painter.setBrush(MarkFill);
  painter.drawPolygon(CheckMarkPolygon(markSquare));
  painter.restore();

  // QRect::right() is the last pixel inside, so 1 is added before the gap.
  const QRect textArea(markSquare.right() + 1 + gap, content.top(), textWidth, content.height());
  painter.setFont(font);
  painter.setPen(LibraryText);
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text);
  if (look.Focused) {
    const int textHeight = metrics.height();
    // The text area is as high as the content; this cell is cut to the font's height so that the
    // focus frame lies close around the text.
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
  // An empty text leaves nothing to put a focus frame around.
  if (look.Focused && !text.isEmpty())
    PaintContentFocus(painter, QFontMetrics(font).boundingRect(content, flags, text), content);
}

QImage FittedPicture(const QImage& picture, const QSize& button) {
  // A picture is never enlarged. One of 100 by 50 on a button of 60 by 40 is scaled by 0.6 to 60
  // by 30.
  if (picture.width() <= button.width() && picture.height() <= button.height()) return picture;
  return picture.scaled(button, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PaintPictureFace(QPainter& painter, const QRect& button, const QImage& picture, bool focused) {
  const QImage shown = FittedPicture(picture, button.size());
  QRect place(QPoint(), shown.size());
  place.moveCenter(button.center());
  painter.drawImage(place.topLeft(), shown);
  // The focus frame two pixels around the picture, as far as the button reaches.
  if (focused) PaintDottedFrame(painter, place.adjusted(-2, -2, 1, 1) & button, LibraryText);
}
