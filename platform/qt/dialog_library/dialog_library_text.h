#pragma once
// "BorStatic": a text of the library's dialogs, drawn as the standard static
// control draws it (alignment, SS_NOPREFIX, word wrap) in the library's font,
// on whatever face lies below.

#include "platform/qt/controls/control_classes.h"
#include "platform/win_types.h"

class StaticControl;

class LibraryStatic final : public CustomControl {
 public:
  LibraryStatic(DWORD style, const QString& text, QWidget* parent);
  void TextChanged(const QString& text) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  StaticControl* Label;
};
