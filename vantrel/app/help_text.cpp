/*
 * Rewrites CR, LF and CR LF line ends as CR LF in one pass.
 */
#include "app/help_text.h"

std::string HelpTextForDisplay(const std::string& fileBytes) {
    std::string text;
    text.reserve(fileBytes.size() + fileBytes.size() / 16);
    for (size_t i = 0; i < fileBytes.size(); ++i) {
        const char c = fileBytes[i];
        if (c == '\r') {
            text += "\r\n";
            // Skips the LF of a pair, which would otherwise give a second line end.
            if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}
