#pragma once
// Listing a board library with the suite's lister and showing the listing
// in the system's text editor.

class ShellWindow;
struct SuiteSettings;

// Tools, Library, List: the user picks the library; the suite's batch file
// writes the listing into lib.txt in the suite's program folder, which the
// shell waits for (at most 15 seconds) and opens.
void OnLibraryList(ShellWindow& window, const SuiteSettings& settings);
