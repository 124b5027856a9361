#pragma once
// A status bar: a child window of a decorated frame, laid along its bottom
// edge, showing a hint text at the left and key-state indicators at the
// right. It takes the window id IDW_STATUSBAR, through which its frame finds it.

#include <memory>
#include <string>
#include <vector>

#include "platform/application/mode_indicators.h"
#include "platform/application/status_bar_layout.h"
#include "platform/gdi_objects.h"
#include "platform/window.h"

// How the status bar's gadgets are framed.
enum class TBorderStyle { None = 0, Plain = 1, Raised = 2, Recessed = 3 };

class TStatusBar : public TWindow {
 public:
  // modeIndicators: TModeIndicator bits. The bar owns the font; null gives
  // the 10-point gadget window font.
  TStatusBar(TWindow* parent, TBorderStyle borderStyle = TBorderStyle::Recessed,
             UINT modeIndicators = 0, TFont* font = nullptr, TModule* module = nullptr);

  // Shows the text in the hint gadget at once, cut to what fits.
  void SetHintText(const char* text);
  const std::string& GetHintText() const { return HintText; }

  // The indicators' texts, left to right.
  std::vector<std::string> ModeIndicatorTexts() const;
  // Whether the indicator shows its mode as on; false for one not shown.
  bool ModeIndicatorOn(TModeIndicator mode) const;
  // Reads the key states again and repaints the indicators that changed.
  void UpdateModeIndicators();

  const TFont& GetFont() const { return *Font; }
  StatusBarLayout Layout() const;

  void SetupWindow() override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;

 private:
  struct Indicator {
    ModeIndicatorKind Kind;
    int TextWidth;
    bool On = false;
  };

  bool ReadModeIndicators();
  void PaintGadget(TDC& dc, const TRect& gadget, const std::string& text, int textColor,
                   bool centred) const;

  TBorderStyle Border;
  std::unique_ptr<TFont> Font;
  std::vector<Indicator> Indicators;
  std::string HintText;
};
