#pragma once
// The test program's main frame: a decorated frame with nothing of its own.

#include "platform/application/decorated_frame.h"

class SDIDecFrame : public TDecoratedFrame {
 public:
  SDIDecFrame(TWindow* parent, const char* title, TWindow* clientWnd,
              bool trackMenuSelection = false, TModule* module = nullptr);
  ~SDIDecFrame() override;
};
