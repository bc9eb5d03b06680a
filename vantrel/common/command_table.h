#pragma once
// Commands looked up by id in a module's own table, one row per command id.

#include <cstddef>

template <class Handler> struct CommandRow {
    int id;
    Handler run;
};

// The handler of id in table, or nullptr when the table has no row for it.
template <class Handler, size_t N>
const Handler* FindCommand(const CommandRow<Handler> (&table)[N], int id) {
    for (const auto& row : table) {
        if (row.id == id) return &row.run;
    }
    return nullptr;
}
