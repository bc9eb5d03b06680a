/*
 * Hands a path to a caller's buffer, refusing one over kPathMax instead of cutting it.
 */
#include "model/paths.h"

#include <cstring>

bool DeliverPath(char* dest, const std::string& text) {
    if (text.size() > static_cast<size_t>(kPathMax)) {
        dest[0] = '\0';
        return false;
    }
    std::memcpy(dest, text.c_str(), text.size() + 1);
    return true;
}
