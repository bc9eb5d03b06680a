#pragma once
// The help file's text as the help viewer shows it.

#include <cstddef>
#include <string>

// The help file's bytes with every line end made CR LF, as an edit control shows them.
std::string HelpTextForDisplay(const std::string& fileBytes);

// Characters in the longest line of a text whose lines end in CR LF (tabs
// counted as one), for a viewer wide enough to show each line whole.
size_t LongestLineColumns(const std::string& displayText);
