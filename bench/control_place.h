#pragma once
// Where the option tree stands in the test dialogs: control 101 of the
// dialog template, at (10, 10) and 135 x 107 dialog units.

#include <QRect>

// In pixels of the dialog's client area. Dialog units are a quarter of the
// dialog font's average character width and an eighth of its height; the
// font is the template's 9-point "helv", realised by the window system.
QRect ControlPlace();
