#pragma once
// The line that says what a picture or catalog shows, in UTF-8.

#include <filesystem>
#include <string>

#include "kitsview/page_summary.h"

// "NAME: board design, 3 shapes, 3 placed" and the like.
std::string PageCaption(const PageSummary& summary, const std::string& file_name);

// A page's file name as the user sees it: on Linux the name's own bytes when
// they are UTF-8, else read in the code page; on Windows the name itself.
std::string DisplayName(const std::filesystem::path& page);
