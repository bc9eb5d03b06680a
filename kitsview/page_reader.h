#pragma once
// A decompiled page of either kind, told apart by its first line.

#include <string>
#include <string_view>

#include "picture.h"

// Reads a board design ("*P PCB") or a schematic sheet ("*P CAP"). False
// with error set when the text is neither or is damaged.
bool ReadPage(std::string_view bytes, Picture& picture, std::string& error);

// "NAME: board design, 3 shapes, 3 placed" and the like.
std::string PageCaption(const Picture& picture, const std::string& file_name);
