#include "designmgr/design_log_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "sparse_file.h"

namespace {

class DesignLogFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // Windows does not delete a read-only file, and one test leaves the log read-only, so the
        // attribute is cleared first. Without a file both calls simply fail.
        SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path_.c_str());
    }
    void TearDown() override { SetUp(); }

    void Write(const std::string& content) {
        // The temporary stream closes at the end of this statement, so no handle is left to keep
        // ReadDesignLog from opening the log.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
    }
    bool Exists() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string Content() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Reads the log, asking for its deletion when `remove` says so.
    DesignLogRead Read(bool remove, std::string* seen = nullptr) {
        return ReadDesignLog(path_, [&](std::string_view text) {
            // Appends rather than replaces, so that many reads can be collected in one string.
            if (seen != nullptr) *seen += text;
            return remove;
        });
    }

    // The name is fixed, so two runs of these tests at the same time would disturb each other.
    const std::string path_ =
        (std::filesystem::temp_directory_path() / "vantrel_design_log_test.txt").string();
};

TEST_F(DesignLogFileTest, MissingLogIsQuiet) {
    bool called = false;
    const DesignLogRead result = ReadDesignLog(path_, [&](std::string_view) {
        called = true;
        return true;
    });
    EXPECT_EQ(result.state, DesignLogState::Missing);
    EXPECT_FALSE(called);
    EXPECT_EQ(ReadDesignLog("", [](std::string_view) { return true; }).state,
              DesignLogState::Missing);
}

TEST_F(DesignLogFileTest, ReadsWholeTextAndDeletesOnlyWhenAsked) {
    // Larger than one read, with bytes a text reader would stumble over.
    std::string log(200000, 'x');
    log += std::string("\r\n\0\x1a tail", 9);
    Write(log);

    std::string seen;
    DesignLogRead result = Read(false, &seen);
    EXPECT_EQ(result.state, DesignLogState::Read);
    EXPECT_FALSE(result.deleted);
    EXPECT_EQ(seen, log);
    EXPECT_EQ(Content(), log);

    result = Read(true);
    EXPECT_EQ(result.state, DesignLogState::Read);
    EXPECT_TRUE(result.deleted);
    EXPECT_FALSE(Exists());
}

TEST_F(DesignLogFileTest, LogHeldByAnotherProgramIsLeftAlone) {
    Write("a,b,12,c,C:\\amp.ddf\r\n");
    // A writer that lets others read still holds the log.
    const HANDLE writer = CreateFileA(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Read(true).state, DesignLogState::Busy);
    CloseHandle(writer);
    EXPECT_EQ(Content(), "a,b,12,c,C:\\amp.ddf\r\n");
    EXPECT_EQ(Read(true).state, DesignLogState::Read) << "read once the writer has let go";
}

TEST_F(DesignLogFileTest, LogThatCannotBeDeletedIsStillRead) {
    Write("a,b,1,c,C:\\amp.sch\r\n");
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY);
    std::string seen;
    const DesignLogRead result = Read(true, &seen);
    EXPECT_EQ(result.state, DesignLogState::Read);
    EXPECT_FALSE(result.deleted);
    EXPECT_EQ(seen, "a,b,1,c,C:\\amp.sch\r\n");
    EXPECT_TRUE(Exists());
}

// A log of the limit is read; one byte more, or a sparse log of 64 GB, is
// never read (not even asked about) and is deleted, unless it cannot be.
TEST_F(DesignLogFileTest, ALogLargerThanTheLimitIsNotRead) {
    struct Case {
        uint64_t size;
        bool readOnly;
        DesignLogState state;
        bool deleted;
    };
    const Case cases[] = {
        {kDesignLogLimit, false, DesignLogState::Read, true},
        {kDesignLogLimit + 1, false, DesignLogState::TooLarge, true},
        {uint64_t{64} << 30, false, DesignLogState::TooLarge, true},
        {uint64_t{64} << 30, true, DesignLogState::TooLarge, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SetUp();
        ASSERT_TRUE(WriteSparseFile(path_, c.size));
        if (c.readOnly) SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY);
        size_t seen = 0;
        const DesignLogRead result = ReadDesignLog(path_, [&](std::string_view text) {
            seen = text.size();
            return true;
        });
        EXPECT_EQ(result.state, c.state);
        EXPECT_EQ(result.deleted, c.deleted);
        EXPECT_EQ(Exists(), !c.deleted);
        EXPECT_EQ(seen, c.state == DesignLogState::Read ? c.size : 0u);
    }
}

// A writer that keeps appending while the log is read and deleted over and
// over: every line it wrote is read exactly once or is still in the log.
TEST_F(DesignLogFileTest, NoLineIsLostBetweenReadingAndDeleting) {
    constexpr int kLines = 400;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kLines; ++i) {
            const std::string line = std::to_string(i) + "\r\n";
            for (;;) {
                // Share mode 0 gives the writer the file to itself for each line, and OPEN_ALWAYS
                // creates the log again after the reader has deleted it.
                const HANDLE file = CreateFileA(path_.c_str(), FILE_APPEND_DATA, 0, nullptr,
                                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
                if (file != INVALID_HANDLE_VALUE) {
                    DWORD written = 0;
                    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written,
                              nullptr);
                    CloseHandle(file);
                    break;
                }
                // The open fails while the reader holds the log; the same line is then tried
                // again, so the writer skips none.
                Sleep(0);
            }
        }
        done = true;
    });
    std::string seen;
    int deletions = 0;
    while (!done)
        if (Read(true, &seen).deleted) ++deletions;
    // The reader's loop may stop with lines still in the log. Once the writer has ended, nothing
    // more can be added, and Content picks up the rest.
    writer.join();
    seen += Content();

    // A multiset keeps duplicates: a line read twice counts 2 and a lost one 0, where a plain set
    // would hide the double reading.
    std::multiset<int> lines;
    std::istringstream in(seen);
    for (std::string line; std::getline(in, line);)
        lines.insert(std::stoi(line));
    for (int i = 0; i < kLines; ++i)
        EXPECT_EQ(lines.count(i), 1u) << "line " << i;
    // Without a single deletion the race would not have been tried, and the counts above would
    // prove little.
    EXPECT_GT(deletions, 0);
}

} // namespace
