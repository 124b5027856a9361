#pragma once
// A colour scheme: every system colour the program's windows are drawn in,
// and the palette that Qt's own parts (menus, scroll bars) take from it, so
// that nothing on the screen mixes two schemes. The classic one is the
// program's own; a desktop's palette gives another, all of whose colours
// come from that palette.

#include <QPalette>
#include <optional>
#include <vector>

#include "platform/win_types.h"

struct ColourScheme {
  COLORREF Window;         // the background of the option tree and of lists
  COLORREF WindowText;     // text on the window and on the face
  COLORREF WindowFrame;    // the frames of push buttons and windows
  COLORREF Face;           // dialogs, buttons, status bar and menus
  COLORREF FaceText;       // text on buttons, gadgets and menus
  COLORREF Light;          // the lit edges of raised parts
  COLORREF Shadow;         // their shaded edges
  COLORREF GrayText;       // text of what is off or unavailable
  COLORREF Highlight;      // the background of a highlighted menu item
  COLORREF HighlightText;  // its text

  bool operator==(const ColourScheme&) const = default;
};

const ColourScheme& ClassicColours();
ColourScheme ColoursOf(const QPalette& desktop);
QPalette PaletteOf(const ColourScheme& scheme);
// A dark desktop's palette, as the tour shows the program on one.
QPalette DarkDesktopPalette();

// The system colour of a COLOR_ index; black for the indexes it lacks.
COLORREF SchemeColor(const ColourScheme& scheme, int index);

// Each text on the background it shows on, and the frame of a push button
// on the face (which must show too). Greyed text is left out: it marks what
// is off, as lighter text on purpose.
struct ContrastPair {
  const char* What;
  COLORREF Front;
  COLORREF Back;
  double Least;  // the least contrast ratio it needs
};
std::vector<ContrastPair> ContrastPairs(const ColourScheme& scheme);

// The ratio of the lighter colour's relative luminance plus 0.05 to the
// darker one's, from 1 (the same) to 21 (black on white).
double ContrastRatio(COLORREF a, COLORREF b);
// The first pair that falls short of its least ratio; none where all keep it.
std::optional<ContrastPair> FirstIllegiblePair(const ColourScheme& scheme);
