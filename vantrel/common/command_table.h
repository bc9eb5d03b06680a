#pragma once
// A table of commands, one row per command id: what the command does and
// when it may run.

#include <cstddef>

template <class Context> struct CommandRow {
    int id;
    void (*run)(Context& context);
    // nullptr: the command may always run.
    bool (*enabled)(const Context& context) = nullptr;

    bool IsEnabled(const Context& context) const { return enabled == nullptr || enabled(context); }
};

// The row of id in table, or nullptr when the table has none.
template <class Context, size_t N>
const CommandRow<Context>* FindCommand(const CommandRow<Context> (&table)[N], int id) {
    for (const auto& row : table) {
        if (row.id == id) return &row;
    }
    return nullptr;
}
