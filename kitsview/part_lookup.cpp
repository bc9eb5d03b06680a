/*
 * Numbers part names in the order they are added and finds them again, trying the next number in
 * turn before the map. With A, A, B added, looking up A, A, B gives 0, 1, 2. A name out of turn
 * gives its first number, and the turn goes on from there.
 */
#include "kitsview/part_lookup.h"

void PartLookup::Add(std::string_view name) {
    // emplace keeps the first number of a repeated name. The stored pointers stay valid as the map
    // grows, because rehashing does not move its keys.
    const auto entry = first_.emplace(std::string(name), names_.size()).first;
    names_.push_back(&entry->first);
}

bool PartLookup::Find(const std::string& name, std::size_t& part) {
    if (next_ < names_.size() && *names_[next_] == name) {
        part = next_++;
        return true;
    }
    const auto found = first_.find(name);
    if (found == first_.end()) return false;
    part = found->second;
    next_ = part + 1;
    return true;
}
