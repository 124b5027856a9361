#pragma once
// The system colours: those of the colour scheme in force, which is the
// classic one until another is used. Using a scheme gives Qt's own parts
// its palette too.

#include "platform/qt/painting/colour_scheme.h"
#include "platform/win_types.h"

COLORREF SystemColor(int index);

const ColourScheme& ColoursInForce();
void UseColours(const ColourScheme& scheme);

// The desktop's colours where every text on them stays legible; the
// classic ones where the desktop is followed not, or cannot be.
ColourScheme ChosenColours(bool followDesktop, const QPalette& desktop);
