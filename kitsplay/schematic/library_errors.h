#pragma once
// The one message of every unreadable part of a schematic library.

inline constexpr char kLibraryReadError[] = "Error in reading library.\r\n";
