/*
 * Turns every CR LF, lone CR and lone LF into CR LF, then measures lines by searching for that
 * pair, so the measuring expects converted text.
 */
#include "app/help_text.h"

#include <algorithm>

std::string HelpTextForDisplay(const std::string& fileBytes) {
    std::string text;
    text.reserve(fileBytes.size() + fileBytes.size() / 16);
    for (size_t i = 0; i < fileBytes.size(); ++i) {
        const char c = fileBytes[i];
        if (c == '\r') {
            text += "\r\n";
            if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

size_t LongestLineColumns(const std::string& displayText) {
    size_t longest = 0;
    size_t start = 0;
    // For "ab\r\n" start goes 0, 4, 6: the second pass measures the empty line after the pair.
    while (start <= displayText.size()) {
        size_t end = displayText.find("\r\n", start);
        if (end == std::string::npos) end = displayText.size();
        longest = std::max(longest, end - start);
        start = end + 2;
    }
    return longest;
}
