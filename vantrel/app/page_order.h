#pragma once
// Stepping through the main window's tabs with Ctrl+Tab and Ctrl+Shift+Tab.

// The tab after current (before it when backwards), wrapping around pageCount tabs.
int NeighbourPage(int current, bool backwards, int pageCount);
