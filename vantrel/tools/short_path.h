#pragma once
// The system's short (8.3) form of an existing file's full path.

#include <string>

// The short form, asked for in a buffer of 260 characters. Where the system
// gives none (the file is missing, the form would not fit, the volume keeps
// no short forms) the path comes back unchanged.
std::string ShortForm(const std::string& path);
