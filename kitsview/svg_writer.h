#pragma once
// Draws a picture as an SVG document: the page frame, the board outline,
// and every placed part with its outline, pads or pins, arcs and name, with
// a caption line above.

#include <string>

#include "picture.h"

std::string DrawSvg(const Picture& picture, const std::string& caption);
