#pragma once
// Numbers of the shell's resources, commands and controls, shared by the
// resource script and the code.

// Controls that the code never addresses.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Dialogs
#define IDD_ABOUT 100
#define IDD_SHELL 103
#define IDD_PROJECTS_PAGE 132
#define IDD_DESIGN_MANAGER_PAGE 133
#define IDD_EMAIL_PAGE 134
#define IDD_TIP 139

// Menu, key table, icons, bitmap
#define IDR_MENU 129
#define IDR_KEYS 137
#define IDI_SHELL 128
#define IDI_ABOUT 141
#define IDI_NEW 144
#define IDI_OPEN 145
#define IDI_SAVE 146
#define IDI_LIBRARY_MANAGER 147
#define IDI_SCHEMATIC_EDITOR 148
#define IDI_BOARD_EDITOR 149
#define IDB_TIP_PICTURE 150
#define IDI_LIVE_UPDATE 152
#define IDI_DESIGN_MANAGER 154

// Strings
#define IDS_ABOUT_MENU 101
#define IDS_NOTICE 105
#define IDS_VERSION 109

// System menu item of the About box
#define IDM_ABOUT_SYSTEM 16

// Commands
#define ID_PROJECT_NEW 32777
#define ID_PROJECT_OPEN 32778
#define ID_PROJECT_SAVE 32779
#define ID_PROJECT_SAVE_AS 32780
#define ID_EXIT 32781
#define ID_TOOLS_LIBRARY_MANAGER 32782
#define ID_TOOLS_SCHEMATIC_EDITOR 32783
#define ID_TOOLS_BOARD_EDITOR 32784
#define ID_LIBRARY_LIST 32785
#define ID_LIBRARY_COMPILE 32786
#define ID_SHOW_TIPS 32788
#define ID_ABOUT 32790
// The File menu's recent-file place holder; the code uses the framework's
// kFirstRecentFileCommand, which must stay equal.
#define ID_RECENT_FILE_FIRST 57616
#define ID_HELP_CONTENTS 57670

// Main window
#define IDC_TABS 1000
#define IDC_START_LIBRARY_MANAGER 1009
#define IDC_START_SCHEMATIC_EDITOR 1011
#define IDC_START_BOARD_EDITOR 1014
#define IDC_START_LIVE_UPDATE 1015

// Projects page
#define IDC_ENGINEER 1010
#define IDC_DESCRIPTION 1013
#define IDC_SCHEMATIC_PATH 1016
#define IDC_BOARD_PATH 1018
#define IDC_BROWSE_SCHEMATIC 1019
#define IDC_BROWSE_BOARD 1021
#define IDC_AUTO_UPDATE 1024
#define IDC_DATE 1026
#define IDC_NUMBER 1027

// Design Manager page
#define IDC_DESIGN_MANAGER_ACTIVE 1004
#define IDC_RESULTS 1006

// E-mail page
#define IDC_SEND_MAIL 1008
#define IDC_INCLUDE_SCHEMATIC 1012
#define IDC_INCLUDE_BOARD 1017
#define IDC_INCLUDE_LOG 1023
#define IDC_COMMENT 1025

// Tip of the Day
#define IDC_NEXT_TIP 1003
#define IDC_SHOW_TIPS_AT_STARTUP 1028
#define IDC_TIP_TEXT 1031
#define IDC_TIP_PICTURE 1032

// About box
#define IDC_NOTICE 1030
#define IDC_VERSION 1034
