#pragma once
// Reads a schematic sheet as kitsplay writes it: the header with the frame,
// one definition block per symbol, the placements and the closing lines.

#include <string>
#include <string_view>

#include "picture.h"

// False with error set ("line N: ...") when the text is not such a sheet.
bool ReadSchematicSheet(std::string_view bytes, Picture& picture, std::string& error);
