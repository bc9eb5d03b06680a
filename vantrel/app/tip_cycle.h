#pragma once
// Which tip the Tip of the Day shows next.

#include <cstdint>
#include <string>
#include <vector>

// Picks the tip numbered tipNumber, or the first when that number is out of
// range, and advances tipNumber past it. Nothing changes when there are no
// tips. True when currentTip was set.
bool NextTip(const std::vector<std::string>& tips, int32_t& tipNumber, std::string& currentTip);
