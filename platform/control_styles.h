#pragma once
// Style bits and notification codes of the standard dialog controls and of
// dialog templates, as dialog templates and the program use them.

#include "platform/win_types.h"

// "STATIC": the alignment is a value in the low bits, not a set of flags.
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_TYPEMASK = 0x1F;
// Shows '&' as it is instead of taking it as the mark of a mnemonic.
constexpr DWORD SS_NOPREFIX = 0x80;

// "BUTTON": the kind is a value in the low bits.
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_TYPEMASK = 0x0F;

// Notification of a push button, in the high word of WM_COMMAND's wParam.
constexpr WORD BN_CLICKED = 0;

// Dialog templates.
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
