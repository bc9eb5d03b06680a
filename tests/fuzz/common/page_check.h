#pragma once
// What the picture tool's reader makes of a page that a run wrote. The one
// place the fuzz harness calls the picture tool, so that a change of its
// reader is followed here alone.

#include <string>
#include <vector>

struct PageParts {
    bool read = false;
    std::string error;              // why the page did not read
    std::vector<std::string> names; // the parts the page defines, in order
};

PageParts ReadPageParts(const std::string& bytes);
