/*
 * Runs a push button from mouse and key events. A left press or Space starts tracking and shows
 * the button down, moves of a tracked mouse lift or lower it, and letting go ends in Release,
 * which turns a press still showing into a call of Notify. Tracking tells that the button is held,
 * Look.Pressed that it appears down; they differ while the mouse is dragged off it.
 */
#include "platform/qt/dialog_library/dialog_library_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>
#include <utility>

#include "platform/control_styles.h"
#include "platform/qt/dialog_library/dialog_library_look.h"
#include "platform/qt/painting/rgba_image.h"
#include "platform/resources/dib_image.h"

namespace {

constexpr int UpPictureOffset = 1000;
constexpr int DownPictureOffset = 2000;

QImage PictureOf(const ResourceFile& resources, int id) {
  // The cast below keeps 16 bits: without this check id 65000 plus 1000 would wrap from 66000 to
  // 464 and fetch another bitmap.
  if (id < 0 || id > 0xFFFF) return {};
  const std::optional<RgbaImage> image = LoadBitmapImage(resources, static_cast<uint16_t>(id));
  return image ? QImageOf(*image) : QImage();
}

}  // namespace

LibraryButton::LibraryButton(int id, DWORD style, const QString& text,
                             const ResourceFile& resources, QWidget* parent,
                             std::function<void()> notify)
    : CustomControl(parent), Id(id), Text(text), Notify(std::move(notify)) {
  Look.Default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  if (style & PictureButtonStyle) {
    UpPicture = PictureOf(resources, id + UpPictureOffset);
    DownPicture = PictureOf(resources, id + DownPictureOffset);
    // Without a pressed bitmap the button looks the same up and down. A missing up bitmap makes
    // ShowsPicture false, so the button falls back to the OK or text face.
    if (DownPicture.isNull()) DownPicture = UpPicture;
  }
  setFont(LibraryFont());
  setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}

void LibraryButton::TextChanged(const QString& text) {
  Text = text;
  update();
}

void LibraryButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (ShowsPicture())
    PaintPictureFace(painter, rect(), Look.Pressed ? DownPicture : UpPicture, Look.Focused);
  else if (Id == IDOK)
    PaintOkFace(painter, rect(), Look, font());
  else
    PaintTextFace(painter, rect(), Look, Text, font());
}

void LibraryButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  Tracking = true;
  SetPressed(true);
}

void LibraryButton::mouseMoveEvent(QMouseEvent* event) {
  // Leaving the button lifts it but keeps Tracking, so that coming back presses it again and a
  // release outside is no click.
  if (Tracking) SetPressed(rect().contains(event->position().toPoint()));
}

void LibraryButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Tracking) Release();
}

void LibraryButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    CustomControl::keyPressEvent(event);
    return;
  }
  // A held Space repeats; the repeats are swallowed here and ignored on release, so one long press
  // gives one click.
  if (event->isAutoRepeat()) return;
  Tracking = true;
  SetPressed(true);
}

void LibraryButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    CustomControl::keyReleaseEvent(event);
    return;
  }
  if (!event->isAutoRepeat() && Tracking) Release();
}

void LibraryButton::focusInEvent(QFocusEvent* event) {
  Look.Focused = true;
  update();
  CustomControl::focusInEvent(event);
}

void LibraryButton::focusOutEvent(QFocusEvent* event) {
  Look.Focused = false;
  // A button that loses the focus while held springs back without a click.
  Tracking = false;
  // With Tracking already cleared, the release that follows does nothing.
  SetPressed(false);
  CustomControl::focusOutEvent(event);
}

void LibraryButton::SetPressed(bool pressed) {
  if (Look.Pressed == pressed) return;
  Look.Pressed = pressed;
  update();
}

void LibraryButton::Release() {
  // Read before SetPressed clears it.
  const bool clicked = Look.Pressed;
  Tracking = false;
  SetPressed(false);
  // The notification may end the dialog and take this button with it.
  if (clicked) Notify();
}
