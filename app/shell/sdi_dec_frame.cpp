/*
 * Hands all five constructor arguments on to TDecoratedFrame unchanged and adds no state.
 */
#include "app/shell/sdi_dec_frame.h"

SDIDecFrame::SDIDecFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                         bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(parent, title, clientWnd, trackMenuSelection, module) {}

SDIDecFrame::~SDIDecFrame() = default;
