#include "common/command_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Log {
    std::string ran;
    bool open = false;
};

const CommandRow<Log> kTable[] = {
    {32777, [](Log& log) { log.ran += "new "; }},
    {32778, [](Log& log) { log.ran += "save "; }, [](const Log& log) { return log.open; }},
    {1009, [](Log& log) { log.ran += "manager "; }},
};

TEST(CommandTableTest, EachIdFindsItsOwnRowAndOthersNone) {
    struct Case {
        int id;
        const char* ran; // nullptr: no row
    } cases[] = {{32777, "new "},  {32778, "save "}, {1009, "manager "},
                 {32779, nullptr}, {0, nullptr},     {-1, nullptr}};
    for (const Case& c : cases) {
        const CommandRow<Log>* row = FindCommand(kTable, c.id);
        if (c.ran == nullptr) {
            EXPECT_EQ(row, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.id;
        Log log;
        row->run(log);
        EXPECT_EQ(log.ran, c.ran) << c.id;
    }
}

TEST(CommandTableTest, ARowWithoutConditionIsAlwaysEnabled) {
    Log log;
    EXPECT_TRUE(FindCommand(kTable, 32777)->IsEnabled(log));
    EXPECT_FALSE(FindCommand(kTable, 32778)->IsEnabled(log));
    log.open = true;
    EXPECT_TRUE(FindCommand(kTable, 32778)->IsEnabled(log));
}

} // namespace
