#pragma once
// A text in each of the faces the program's windows show text in (dialogs,
// tree labels, status bar), drawn the way windows draw it, black on white,
// one line per face, and enlarged so that every pixel shows as a square.

#include <QImage>
#include <string>

QImage TextSamplePicture(const std::string& text);
