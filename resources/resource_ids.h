#ifndef ZORVEX_RESOURCE_IDS_H
#define ZORVEX_RESOURCE_IDS_H
/* The identifiers that the program's code and its resource script share.
   Plain macros, as the resource compiler reads this file too. */

/* Commands of the main menu; each is also the id of its hint string. */
#define CM_ASLISTBOX 1
#define CM_ASOPTIONTREE 101
#define CM_ASOPTIONLIST 102
#define CM_ASTREEVIEW 103
#define CM_CAPOPTIONTREE 107
#define CM_CAPOPTIONLIST 113
#define CM_CAPTREEVIEW 118
#define CM_CAPLISTBOX 124
#define CM_EXIT 24310
#define CM_ABOUT 24389

/* Commands of the accelerator table, which no window handles. */
#define CM_EDITUNDO 24321
#define CM_EDITCUT 24322
#define CM_EDITCOPY 24323
#define CM_EDITPASTE 24324
#define CM_EDITCLEAR 24326
#define CM_EDITFINDNEXT 24353

/* The main frame's menu, accelerator table and icon group. */
#define IDM_MAIN 100
#define IDA_MAIN 100
#define IDI_PROGRAM 1001

/* The test dialogs' template is the named resource DLGTEST. */
#define IDC_OPTTREE_PLACEHOLDER 101
#define IDC_DESCRIPTION 102

/* The About box: its template, its texts, its picture button and the
   button's faces (the button's id plus 1000 and plus 2000). */
#define IDD_ABOUT 22000
#define IDC_ABOUT_VERSION 22001
#define IDC_ABOUT_COPYRIGHT 22002
#define IDC_ABOUT_SPECIAL_BUILD 22003
#define IDC_ABOUT_PICTURE 450
#define IDB_ABOUT_PICTURE 1450
#define IDB_ABOUT_PICTURE_PRESSED 2450

/* The version resource. */
#define IDV_VERSION 1

#endif
