#pragma once

// Ids of the program's resources besides the dialog templates.
inline constexpr int kIdrMainFrame = 128;         // icon: the application icon
inline constexpr int kIdsAboutBox = 101;          // string: the About item of the window menu
inline constexpr unsigned kIdmAboutBox = 0x0010;  // command of that item
