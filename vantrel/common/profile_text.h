#pragma once
// Text written into Tessaron.ini or the registry. A line break in a value
// would end the INI line there and let the rest pose as a section or an
// entry of its own, so every CR and LF is removed from a value before it is
// written; the other bytes stay as they are.

#include <string>

std::string ProfileText(const std::string& value);
