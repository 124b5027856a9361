/*
 * Supplies constant pairs of label and description from which the builders make their product
 * nodes. The rows are inline constants, so every source file that includes them sees the same
 * objects, and a static table may keep references to them. Both pointers lead to string literals,
 * which last as long as the program.
 */
#pragma once
// The products the hand-made data sets are made of: a label and the
// description shown when the product is selected.

struct ProductRow {
  // Goes to the node's constructor, which also uses it as the first description.
  const char* Label;
  // Replaces the label as the node's description. TMyOptNode keeps at most 79 characters, so a
  // longer text would be cut.
  const char* Description;
};

namespace product_rows {
// The root of the product tree; the flat list has no entry for it.
inline constexpr ProductRow SoftwareProducts{"Software Products",
                                             "All software products available are listed here"};
inline constexpr ProductRow ChooseOneUtility{"Choose One Utility",
                                             "You can choose one of the utilities listed below"};
inline constexpr ProductRow GridwellCalc{"Gridwell Calc for Windows",
                                         "Spreadsheet program with built-in charts"};
inline constexpr ProductRow PenmarkWriter{"Penmark Writer", "Word Processor with mail merge"};
// Greyed in the product tree when boxes are shown, but an active item in the flat list.
inline constexpr ProductRow QuillonCompiler{"Quillon Compiler",
                                            "Compiler with the very latest language features"};
inline constexpr ProductRow DaymarkPlanner{"Daymark Planner",
                                           "Utility reminding you of all your meetings"};
// A group inside Choose One Utility, with the next three rows as its children. None of the four is
// in the flat list.
inline constexpr ProductRow ToolvaneDesk{"Toolvane Desk",
                                         "A set of handy utilities in one package"};
inline constexpr ProductRow ToolvaneDiskMedic{"Toolvane Disk Medic",
                                              "Program testing and repairing your hard disk"};
inline constexpr ProductRow DeskspanScreens{"Deskspan Screens", "Organises your desktop"};
inline constexpr ProductRow ProfilePilot{
    "Profile Pilot", "Helps you make sense of the many Windows start-up settings"};
inline constexpr ProductRow ContactTray{"Contact Tray for Windows",
                                        "A simple free form record keeper"};
// Used in the product tree only.
inline constexpr ProductRow SweepoUninstaller{"Sweepo Uninstaller",
                                              "Removes unwanted Windows applications for good"};
inline constexpr ProductRow KestrixCompiler{"Kestrix Compiler", "Compiler with a visual workbench"};
// This row and those after it are used in the flat list only.
inline constexpr ProductRow DeployaInstaller{"Deploya Installer",
                                             "A powerful install utility for software publishers"};
inline constexpr ProductRow PixelmillStudio{"Pixelmill Studio", "A very capable image processor"};
inline constexpr ProductRow Tessra{"Tessra",
                                   "A very high level tool for building database front ends"};
inline constexpr ProductRow Havoq{"HAVOQ", "An exciting 3D action game in endless mazes"};
inline constexpr ProductRow Layoutly{"Layoutly", "A FREE layout program"};
inline constexpr ProductRow Levyfix{"Levyfix", "Helps you lower your yearly tax bill"};
inline constexpr ProductRow Qim{"QIM", "Online Service Information Manager"};
}  // namespace product_rows
