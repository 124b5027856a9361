#pragma once
// The pixels of one window's client area, kept between paints, with the
// region that still has to be painted and the part of it to erase first.
// Areas invalidated without erasing keep their old pixels. The pixels are a
// window onto taller rows, so that a scroll by a few rows mostly moves the
// window instead of the pixels.

#include <QImage>
#include <QRegion>

#include "platform/win_types.h"

class WindowScreen {
 public:
  // A new screen is wholly invalid and to be erased, like a new window.
  explicit WindowScreen(QSize size);

  // The image shares its rows with the screen: copy it to keep its pixels.
  QImage& Pixels() { return Image; }
  const QImage& Pixels() const { return Image; }
  QRect Bounds() const { return Image.rect(); }
  bool HasInvalid() const { return !Invalid.isEmpty(); }

  // Keeps the pixels that still fit; the area gained is invalid and to be erased.
  void Resize(QSize size);
  void Invalidate(const QRect& area, bool erase);
  // Moves the pixels by (dx, dy); what was invalid moves along, and the strip
  // uncovered at the edge becomes invalid and to be erased.
  void Scroll(int dx, int dy);
  // Fills the part of the invalid region that is to be erased with the
  // background, then hands out the whole invalid region and leaves the screen
  // valid. The pixels there before are kept for ChangedIn.
  QRegion TakeInvalid(COLORREF background);
  // The part of a region handed out by the last TakeInvalid whose pixels
  // differ from what they were before it, from the first changed row to the
  // last of each of its rectangles: all that needs showing again once the
  // region is painted, when the program repaints more than it changes.
  QRegion ChangedIn(const QRegion& painted) const;

 private:
  // Shows the client area's rows from the given row of Rows on.
  void Place(int origin);
  // A move of the pixels by whole rows; false where it takes more than that.
  bool MoveWindow(int dy);
  const QImage& Before() const { return Earlier.isNull() ? Kept : Earlier; }

  QImage Rows;  // the client area's, with as many again above and below
  int Origin = 0;
  QImage Image;  // Rows from Origin on
  // The pixels before the last region handed out, where it lies in Image:
  // a copy of its rows in Kept, or, when not null, Earlier, the rows Image
  // showed before.
  QImage Kept;
  QImage Earlier;
  QRegion Invalid;
  QRegion ToErase;
};
