#pragma once
// Reads a board design as kitsplay writes it: the header with the page, the
// technology block, the board outline shape, the shape definitions and the
// component records, closed by ";".

#include <string>
#include <string_view>

#include "picture.h"

// False with error set ("line N: ...") when the text is not such a design.
bool ReadBoardDesign(std::string_view bytes, Picture& picture, std::string& error);
