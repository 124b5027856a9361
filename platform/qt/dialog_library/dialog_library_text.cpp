/*
 * Wraps a StaticControl as a library control: the label inside does the drawing, while the wrapper
 * passes on new texts and its size.
 */
#include "platform/qt/dialog_library/dialog_library_text.h"

#include "platform/qt/controls/static_control.h"
#include "platform/qt/dialog_library/dialog_library_look.h"

LibraryStatic::LibraryStatic(DWORD style, const QString& text, QWidget* parent)
    : CustomControl(parent), Label(new StaticControl(style, text, this)) {
  setFont(LibraryFont());
  // Mouse events pass through the label to the wrapper below it.
  Label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LibraryStatic::TextChanged(const QString& text) { Label->SetText(text); }

void LibraryStatic::resizeEvent(QResizeEvent*) { Label->setGeometry(rect()); }
