#pragma once
// The help file's text as the help viewer shows it.

#include <string>

// The help file's bytes with every line end made CR LF, as an edit control shows them.
std::string HelpTextForDisplay(const std::string& fileBytes);
