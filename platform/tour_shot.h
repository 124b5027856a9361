#pragma once
// One picture of a tour of the program: what the start-up code shows and
// saves as a PNG file when it is asked for a tour instead of a session.

#include <functional>
#include <optional>
#include <string>

#include "platform/win_types.h"

struct TourShot {
  // The file's name without folder or extension; the tour numbers the files
  // in order ("01-frame.png").
  std::string Name;
  // The main window with this popup of its menu bar open (its position on
  // the bar), -1 for none ...
  int Popup = -1;
  // ... and this item of the popup highlighted (its position), so that its
  // hint shows; -1 for only the popup's title.
  int Item = -1;
  // Or: the window that this command, sent to the main window, opens (a
  // dialog); it is closed again after the picture. 0 for none.
  UINT Command = 0;
  // What is done in that window before the picture (clicks), if anything.
  std::function<void(HWND window)> Prepare = nullptr;
  // Or: this text in each of the faces the program's texts show in, drawn
  // as windows draw it and enlarged pixel for pixel. Empty for none.
  std::string TextSample = {};
  // A key (virtual key) pressed in the window shown, after Prepare; 0 for
  // none. On the main window the key's effect is undone by pressing it again
  // after the picture (F10 leaves the menu it entered).
  UINT Key = 0;
  // Only this control of the window (its id), enlarged so that its pixels show.
  std::optional<int> Control = std::nullopt;
  // Taken in the colours of a dark desktop, as --desktop-colours takes a
  // desktop's, instead of the classic ones.
  bool DarkDesktop = false;
};
