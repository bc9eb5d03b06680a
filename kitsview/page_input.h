#pragma once
// Where kitsview finds and opens the page it reads. Every page is opened
// here and nowhere else.

#include <filesystem>
#include <fstream>
#include <string>

// Opens the named page for reading. False with error set when it is not a
// file that can be read.
bool OpenPage(const std::filesystem::path& page, std::ifstream& in, std::string& error);
