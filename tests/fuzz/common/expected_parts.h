#pragma once
// Which parts of a fuzzed library are whole, worked out from the library's
// bytes on their own, apart from the program's readers: the parts that a
// design or sheet written from it must define, in order.

#include <optional>
#include <string>
#include <vector>

struct ExpectedParts {
    std::vector<std::string> names; // the whole parts, in library order
    int left_out = 0;               // parts cut short by the end of the file
    // A whole part holds what the program and the picture tool read apart,
    // whatever the end of the file: a name with a line end in it, or a shape
    // line with a NUL byte (the program stops reading a line there).
    bool read_apart = false;
};

// Empty when the library must make the run fail: a wrong magic or signature,
// a damaged directory, a part out of reach, a text too long.
std::optional<ExpectedParts> ExpectedBoardParts(const std::string& library);
std::optional<ExpectedParts> ExpectedSheetParts(const std::string& library);
