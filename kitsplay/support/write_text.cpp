/*
 * Hands the text to one fwrite; an empty text gives true.
 */
#include "support/write_text.h"

bool WriteText(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}
