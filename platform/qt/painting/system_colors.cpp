/*
 * Holds the one colour scheme of the process, which colour lookups read and UseColours replaces
 * together with the application's palette.
 */
#include "platform/qt/painting/system_colors.h"

#include <QApplication>

namespace {

ColourScheme& Scheme() {
  static ColourScheme scheme = ClassicColours();
  return scheme;
}

}  // namespace

COLORREF SystemColor(int index) { return SchemeColor(Scheme(), index); }

// The reference is to the shared scheme itself, so a caller that wants to restore it later must
// copy it before UseColours.
const ColourScheme& ColoursInForce() { return Scheme(); }

void UseColours(const ColourScheme& scheme) {
  Scheme() = scheme;
  QApplication::setPalette(PaletteOf(scheme));
}

ColourScheme ChosenColours(bool followDesktop, const QPalette& desktop) {
  if (!followDesktop) return ClassicColours();
  const ColourScheme colours = ColoursOf(desktop);
  return FirstIllegiblePair(colours) ? ClassicColours() : colours;
}
