/*
 * Strips CR and LF from a copy of the value, joining the text around them.
 */
#include "common/profile_text.h"

#include <algorithm>

std::string ProfileText(const std::string& value) {
    std::string text = value;
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
        text.end());
    return text;
}
