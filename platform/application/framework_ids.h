#ifndef PLATFORM_FRAMEWORK_IDS_H
#define PLATFORM_FRAMEWORK_IDS_H
/* The framework's own identifiers. Plain macros, so that a resource script's
   header may define the same names with the same values. */

/* The frame window's own command: close the frame. */
#define CM_EXIT 24310

/* The window id of a frame's status bar, through which the frame finds it. */
#define IDW_STATUSBAR 32000

#endif
