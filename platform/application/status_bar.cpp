/*
 * Draws a strip of framed gadgets, a hint text and the key-state indicators, and repaints them
 * when the text or a toggle key changes. The constructor measures each indicator's text once with
 * the bar's font; Layout combines those widths with the current client size whenever positions are
 * needed, so no rectangles are stored. SetHintText and UpdateModeIndicators change the stored
 * state first and then invalidate the gadgets, and Paint draws from that state alone. Both can
 * therefore be called before the window exists.
 */
#include "platform/application/status_bar.h"

#include "platform/application/framework_ids.h"
#include "platform/application/gadget_window_font.h"
#include "platform/window_system.h"

namespace {

constexpr int DefaultPointSize = 10;

int TextHeight(const TFont& font) { return font.Impl().Extent("").cy; }

int TextWidth(const TFont& font, std::string_view text) { return font.Impl().Extent(text).cx; }

// The longest start of the text that fits the width.
std::string_view FittingPart(const TFont& font, std::string_view text, int width) {
  while (!text.empty() && TextWidth(font, text) > width) text.remove_suffix(1);
  // Empty when not even the first character fits, which callers must expect.
  return text;
}

void FillStrip(TDC& dc, const TRect& strip, int colorIndex) {
  dc.FillRect(strip, TBrush(TheWindowSystem().GetSysColor(colorIndex)));
}

// Recessed: shadow above and left, light below and right; raised the other
// way round; plain: the window frame's colour all round.
void PaintFrame(TDC& dc, const TRect& r, TBorderStyle style) {
  // An empty rectangle has no room for the strips, which would otherwise be drawn outside it.
  if (style == TBorderStyle::None || r.IsEmpty()) return;
  const int topLeft = style == TBorderStyle::Recessed ? COLOR_BTNSHADOW
                      : style == TBorderStyle::Raised ? COLOR_BTNHIGHLIGHT
                                                      : COLOR_WINDOWFRAME;
  const int bottomRight = style == TBorderStyle::Recessed ? COLOR_BTNHIGHLIGHT
                          : style == TBorderStyle::Raised ? COLOR_BTNSHADOW
                                                          : COLOR_WINDOWFRAME;
  FillStrip(dc, {r.left, r.top, r.right, r.top + GadgetFrame}, topLeft);
  FillStrip(dc, {r.left, r.top, r.left + GadgetFrame, r.bottom}, topLeft);
  // Drawn after the top and left strips, so the top right and bottom left corners, which the
  // strips share, take the bottom-right colour.
  FillStrip(dc, {r.left, r.bottom - GadgetFrame, r.right, r.bottom}, bottomRight);
  FillStrip(dc, {r.right - GadgetFrame, r.top, r.right, r.bottom}, bottomRight);
}

}  // namespace

TStatusBar::TStatusBar(TWindow* parent, TBorderStyle borderStyle, UINT modeIndicators, TFont* font,
                       TModule* module)
    : TWindow(parent, nullptr, module),
      Border(borderStyle),
      Font(font ? font : new TGadgetWindowFont(DefaultPointSize)) {
  Attr.Id = IDW_STATUSBAR;
  Attr.H = StatusBarHeight(TextHeight(*Font));
  for (ModeIndicatorKind& kind : ModeIndicatorsOf(modeIndicators)) {
    // Measured before the move below, which takes the text out of kind.
    const int width = TextWidth(*Font, kind.Text);
    Indicators.push_back({std::move(kind), width});
  }
}

void TStatusBar::SetupWindow() {
  TWindow::SetupWindow();
  // Gives the indicators their real states before the first painting; nothing needs invalidating
  // here, so the result is not used.
  ReadModeIndicators();
}

StatusBarLayout TStatusBar::Layout() const {
  std::vector<int> widths;
  for (const Indicator& indicator : Indicators) widths.push_back(indicator.TextWidth);
  const TRect client = GetClientRect();
  return LayOutStatusBar({client.Width(), client.Height()}, widths);
}

void TStatusBar::SetHintText(const char* text) {
  HintText = text ? text : "";
  if (!HWindow) return;
  // No erasing is asked for, because PaintGadget fills the whole gadget before it draws the new
  // text.
  InvalidateRect(Layout().Hint, false);
  UpdateWindow();
}

std::vector<std::string> TStatusBar::ModeIndicatorTexts() const {
  std::vector<std::string> texts;
  for (const Indicator& indicator : Indicators) texts.push_back(indicator.Kind.Text);
  return texts;
}

bool TStatusBar::ModeIndicatorOn(TModeIndicator mode) const {
  for (const Indicator& indicator : Indicators)
    if (indicator.Kind.Mode == mode) return indicator.On;
  return false;
}

// True when any indicator changed.
bool TStatusBar::ReadModeIndicators() {
  bool changed = false;
  for (Indicator& indicator : Indicators) {
    const UINT key = indicator.Kind.ToggleKey;
    // Bit 0 of the key state is the toggle; bit 15, the key being held down, is masked out. A key
    // of 0 is never looked up and reads as off.
    const bool on = key != 0 && (TheWindowSystem().GetKeyState(static_cast<int>(key)) & 1) != 0;
    changed = changed || on != indicator.On;
    // Stored for every indicator, even after a change was found, so that one call brings the whole
    // list up to date.
    indicator.On = on;
  }
  return changed;
}

void TStatusBar::UpdateModeIndicators() {
  // The states are read before the window is checked, so they stay current without a window. One
  // change repaints all the indicator gadgets, not just the one that changed.
  if (!ReadModeIndicators() || !HWindow) return;
  for (const TRect& gadget : Layout().Indicators) InvalidateRect(gadget, false);
  UpdateWindow();
}

void TStatusBar::Paint(TDC& dc, bool, TRect&) {
  const StatusBarLayout layout = Layout();
  FillStrip(dc, GetClientRect(), COLOR_BTNFACE);
  dc.SelectObject(*Font);
  // The text would otherwise be drawn on a box of the context's background colour instead of the
  // gadget's face.
  dc.SetBkMode(TRANSPARENT);
  PaintGadget(dc, layout.Hint, HintText, COLOR_BTNTEXT, false);
  for (size_t i = 0; i < Indicators.size(); ++i) {
    const Indicator& indicator = Indicators[i];
    // Layout makes one rectangle per indicator in the same order, so the index fits both lists.
    PaintGadget(dc, layout.Indicators[i], indicator.Kind.Text,
                indicator.On ? COLOR_BTNTEXT : COLOR_GRAYTEXT, true);
  }
  // The context keeps only a pointer to the bar's font, so the selection is undone before the
  // context goes back to the caller.
  dc.RestoreFont();
}

// The gadget's face, frame and text, the text cut to the gadget's width and
// centred vertically.
void TStatusBar::PaintGadget(TDC& dc, const TRect& gadget, const std::string& text, int textColor,
                             bool centred) const {
  FillStrip(dc, gadget, COLOR_BTNFACE);
  PaintFrame(dc, gadget, Border);
  const TRect area = GadgetTextArea(gadget);
  const std::string_view shown = FittingPart(*Font, text, area.Width());
  if (shown.empty()) return;
  const TSize extent = Font->Impl().Extent(shown);
  // An area from 5 to 45 and a text 30 wide give x = 5 + (40 - 30) / 2 = 10.
  const int x = centred ? area.left + (area.Width() - extent.cx) / 2 : area.left;
  const int y = area.top + (area.Height() - extent.cy) / 2;
  dc.SetTextColor(TheWindowSystem().GetSysColor(textColor));
  // The length must be passed: shown points into the full text, and without it the part that was
  // cut off would be drawn too.
  dc.TextOut(x, y, shown.data(), static_cast<int>(shown.size()));
}
