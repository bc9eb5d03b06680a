/*
 * Resolves a name to an index into the picture's parts, resuming just past the previous match
 * before searching from the start.
 */
#include "part_lookup.h"

bool PartLookup::Find(const Picture& picture, const std::string& name, std::size_t& part) {
    if (next_ < picture.parts.size() && picture.parts[next_].name == name) {
        part = next_++;
        return true;
    }
    for (std::size_t i = 0; i < picture.parts.size(); ++i) {
        if (picture.parts[i].name == name) {
            part = i;
            next_ = i + 1;
            return true;
        }
    }
    // On failure both part and next_ keep their values.
    return false;
}
