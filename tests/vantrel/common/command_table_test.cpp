/*
 * Checks that FindCommand picks the row of an id-to-function table by its exact id and gives a
 * null pointer for an id without a row. Each row's function appends its own word to a log, so
 * running the found command shows which row came back.
 */
#include "common/command_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Command = void (*)(std::string&);

const CommandRow<Command> kTable[] = {
    {32777, [](std::string& log) { log += "new "; }},
    {32778, [](std::string& log) { log += "open "; }},
    {1009, [](std::string& log) { log += "manager "; }},
};

TEST(CommandTableTest, EachIdFindsItsOwnRowAndOthersNone) {
    struct Case {
        int id;
        const char* ran; // nullptr: no row
    } cases[] = {{32777, "new "},  {32778, "open "}, {1009, "manager "},
                 {32779, nullptr}, {0, nullptr},     {-1, nullptr}};
    for (const Case& c : cases) {
        const Command* command = FindCommand(kTable, c.id);
        if (c.ran == nullptr) {
            EXPECT_EQ(command, nullptr) << c.id;
            continue;
        }
        // Stops the test here on a null pointer, because the call below dereferences it.
        ASSERT_NE(command, nullptr) << c.id;
        std::string log;
        (*command)(log);
        EXPECT_EQ(log, c.ran) << c.id;
    }
}

} // namespace
