#pragma once
// Reading the tip file.

#include <string>
#include <vector>

// The tips of the file at path, one per line, empty lines included; false
// when the file cannot be opened.
bool ReadTipFile(const std::string& path, std::vector<std::string>& tips);
