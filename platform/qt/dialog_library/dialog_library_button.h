#pragma once
// "BorBtn": a push button of the library's dialogs. With the picture style a
// button shows the bitmaps of its id plus 1000 (up) and plus 2000 (pressed);
// the OK button (id 1) has the library's OK face; any other shows its text.
// A click (mouse released over the button, or Space) notifies the dialog
// with BN_CLICKED, whatever the face.

#include <QImage>
#include <functional>

#include "platform/qt/controls/control_classes.h"
#include "platform/qt/dialog_library/dialog_library_button_face.h"
#include "platform/win_types.h"

class ResourceFile;

// The library's own style bit: the button shows pictures.
constexpr DWORD PictureButtonStyle = 0x8000;

class LibraryButton final : public CustomControl {
 public:
  LibraryButton(int id, DWORD style, const QString& text, const ResourceFile& resources,
                QWidget* parent, std::function<void()> notify);
  void TextChanged(const QString& text) override;

  bool ShowsPicture() const { return !UpPicture.isNull(); }
  bool IsPressed() const { return Look.Pressed; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetPressed(bool pressed);
  // Lets go of the button; a press that was still on it becomes a click.
  void Release();

  int Id;
  QString Text;
  QImage UpPicture;
  QImage DownPicture;
  std::function<void()> Notify;
  ButtonLook Look;
  bool Tracking = false;  // the mouse or Space holds the button
};
