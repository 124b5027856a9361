#pragma once
// The screen's measures, the fonts drawn with, and the system colours.

#include <memory>

#include "platform/gdi_objects.h"
#include "platform/win_types.h"

class ScreenFontsAndColours {
 public:
  virtual ~ScreenFontsAndColours() = default;

  virtual std::shared_ptr<const TFontImpl> CreateFontImpl(const LOGFONT& logFont) = 0;
  virtual int GetDeviceCaps(int index) const = 0;
  virtual DWORD GetDialogBaseUnits() const = 0;
  virtual COLORREF GetSysColor(int index) const = 0;
};
