// The faces of the dialog control library's buttons, painted into images in
// memory: frame, bevel, the OK face's check mark and text, and the pressed
// face's shift.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

#include "platform/qt/dialog_library/dialog_library_button_face.h"
#include "platform/qt/dialog_library/dialog_library_look.h"

namespace {

constexpr QSize ButtonSize(56, 41);
constexpr QRgb Untouched = 0x00000000;

QImage PaintedOkFace(const ButtonLook& look) {
  QImage image(ButtonSize, QImage::Format_ARGB32);
  image.fill(Untouched);
  QPainter painter(&image);
  PaintOkFace(painter, image.rect(), look, LibraryFont());
  return image;
}

bool IsMarkGreen(QRgb pixel) {
  return qGreen(pixel) > 2 * qRed(pixel) + 40 && qGreen(pixel) > 2 * qBlue(pixel) + 40;
}

// The smallest rectangle around the pixels that pass the test.
std::optional<QRect> Bounds(const QImage& image, bool (*test)(QRgb), const QRect& within) {
  std::optional<QRect> bounds;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (test(image.pixel(x, y)))
        bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
  return bounds;
}

bool IsBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0 && qAlpha(pixel) == 255; }

TEST(DialogLibraryButtonFaceTest, OkFaceShowsAGreenCheckBesideItsTextInsideABlackFrame) {
  struct Case {
    const char* Name;
    ButtonLook Look;
    int FrameWidth;
    int Shift;
  };
  const std::vector<Case> cases = {
      {"up", {.Pressed = false, .Focused = false, .Default = false}, 1, 0},
      {"default", {.Pressed = false, .Focused = false, .Default = true}, 2, 0},
      {"pressed default", {.Pressed = true, .Focused = false, .Default = true}, 2, 1},
  };
  const QImage up = PaintedOkFace({});
  const std::optional<QRect> upMark = Bounds(up, IsMarkGreen, up.rect());
  ASSERT_TRUE(upMark);
  EXPECT_GE(upMark->width(), 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QImage face = PaintedOkFace(c.Look);
    // The frame is black all round but for its corner pixels, which stay as
    // the background was.
    for (int i = 0; i < c.FrameWidth; ++i) {
      EXPECT_TRUE(IsBlack(face.pixel(ButtonSize.width() / 2, i)));
      EXPECT_TRUE(IsBlack(face.pixel(i, ButtonSize.height() / 2)));
      EXPECT_TRUE(IsBlack(face.pixel(ButtonSize.width() - 1 - i, ButtonSize.height() / 2)));
    }
    EXPECT_FALSE(IsBlack(face.pixel(c.FrameWidth, ButtonSize.height() / 2)));
    EXPECT_EQ(face.pixel(0, 0), Untouched);
    EXPECT_EQ(face.pixel(ButtonSize.width() - 1, ButtonSize.height() - 1), Untouched);

    const std::optional<QRect> mark = Bounds(face, IsMarkGreen, face.rect());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->topLeft() - upMark->topLeft(), QPoint(c.Shift, c.Shift));
    // "OK" in black to the right of the mark, within the content.
    const QRect content = ButtonContentArea(face.rect(), c.Look);
    const QRect right(QPoint(mark->right() + 1, content.top()), content.bottomRight());
    const std::optional<QRect> text = Bounds(face, IsBlack, right);
    ASSERT_TRUE(text);
    EXPECT_TRUE(content.contains(*text));
  }
}

TEST(DialogLibraryButtonFaceTest, FocusIsADottedFrameAroundMarkAndText) {
  const QImage plain = PaintedOkFace({.Pressed = false, .Focused = false, .Default = true});
  const QImage focused = PaintedOkFace({.Pressed = false, .Focused = true, .Default = true});
  const std::optional<QRect> mark = Bounds(plain, IsMarkGreen, plain.rect());
  ASSERT_TRUE(mark);
  // Left of the mark, every other pixel of one column turns black.
  const int column = mark->left() - 2;
  int dots = 0;
  for (int y = mark->top(); y <= mark->bottom(); ++y) {
    EXPECT_FALSE(IsBlack(plain.pixel(column, y)));
    dots += IsBlack(focused.pixel(column, y));
  }
  // NOLINTNEXTLINE(bugprone-integer-division): half the rows, rounded down, is meant
  EXPECT_NEAR(dots, mark->height() / 2, 1);
}

TEST(DialogLibraryButtonFaceTest, APictureIsShownAsItIsWhereItFitsAndScaledDownWhereNot) {
  QImage picture(66, 66, QImage::Format_ARGB32);
  picture.fill(qRgb(0, 0, 128));
  EXPECT_EQ(FittedPicture(picture, QSize(70, 80)).size(), QSize(66, 66));
  EXPECT_EQ(FittedPicture(picture, QSize(59, 63)).size(), QSize(59, 59));
  EXPECT_EQ(FittedPicture(picture, QSize(59, 63)).pixel(30, 30), qRgb(0, 0, 128));
}

}  // namespace
