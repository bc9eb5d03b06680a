#pragma once
// Where kitsview finds and opens the page it reads. Every page is opened
// here and nowhere else.

#include <filesystem>
#include <fstream>
#include <string>

// The page a typed name means, found the way kitsplay finds its files: a
// name that exists as spelled is taken as spelled; otherwise `\` and `/`
// both separate folders and each component may differ in letter case from
// the entry it names. A name that matches nothing stays as typed, for the
// message.
std::filesystem::path FindPage(const std::string& typed);

// Opens the named page for reading. False with error set when it is not a
// file that can be read.
bool OpenPage(const std::filesystem::path& page, std::ifstream& in, std::string& error);
