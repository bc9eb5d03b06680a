/*
 * Checks opening, finding and resolving files by DOS-style paths, where letter case is ignored and
 * a backslash separates like a slash. Each test fills a fresh temporary folder under real names
 * and then asks for them in other spellings. The tests are built only outside Windows.
 */
#include "support/dosfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/file_bytes.h"
#include "common/run_program.h"

#ifndef _WIN32

namespace {

class DosFile : public testing::Test {
  protected:
    // Joined as plain text, so backslashes, doubled separators and dots reach the tested functions
    // as written.
    std::string Dos(const std::string& relative) const { return folder_.path() + "/" + relative; }
    TempFolder folder_;
};

TEST_F(DosFile, ComponentsMatchIgnoringCaseAndBothSeparatorsWork) {
    folder_.Write("pxlib/Sub/lib1.lib", "library");
    for (const char* path : {"PXLIB\\SUB\\LIB1.lib", "pxlib/sub/LIB1.LIB", "PxLib\\Sub/lib1.lib",
                             "pxlib//sub\\\\lib1.lib", "PXLIB\\.\\SUB\\..\\SUB\\LIB1.LIB"}) {
        std::FILE* file = DosOpen(Dos(path).c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        EXPECT_EQ(ReadAndClose(file), "library") << path;
        EXPECT_TRUE(FileExists(Dos(path).c_str())) << path;
    }
    EXPECT_TRUE(FileExists(Dos("PXLIB").c_str())); // folders exist too, but do not open
    EXPECT_EQ(DosOpen(Dos("PXLIB").c_str(), "rb"), nullptr);
}

TEST_F(DosFile, NewFileKeepsItsNameInTheMatchedFolder) {
    folder_.Write("pcbs/old.ddf", "old");
    // The folder matches the existing pcbs, while the file has no match and is created with the
    // caller's spelling.
    std::FILE* file = DosOpen(Dos("PCBS\\LIB1.ddf").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    std::fclose(file);
    EXPECT_EQ(folder_.Read("pcbs/LIB1.ddf"), "new");

    // An existing file that differs only in case is the same file, as on DOS.
    file = DosOpen(Dos("PCBS\\OLD.DDF").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("replaced", file);
    std::fclose(file);
    EXPECT_EQ(folder_.Read("pcbs/old.ddf"), "replaced");
    EXPECT_FALSE(folder_.Exists("pcbs/OLD.DDF"));

    std::string real;
    ASSERT_TRUE(DosResolve(Dos("PCBS\\lib1.DDF").c_str(), real));
    EXPECT_EQ(real, folder_.File("pcbs/LIB1.ddf"));
    // A missing last name still resolves: the result is the matched folder with the name as asked.
    ASSERT_TRUE(DosResolve(Dos("PCBS\\NEW.DDF").c_str(), real));
    EXPECT_EQ(real, folder_.File("pcbs/NEW.DDF"));
}

TEST_F(DosFile, ExactSpellingWinsThenTheSmallestName) {
    folder_.Write("a.txt", "lower");
    folder_.Write("A.TXT", "upper");
    folder_.Write("a.TXT", "mixed");
    EXPECT_EQ(ReadAndClose(DosOpen(Dos("a.txt").c_str(), "rb")), "lower");
    // No file is spelled A.txt, so the smallest of the three matches wins: A.TXT, since 'A' (65)
    // sorts before 'a' (97).
    EXPECT_EQ(ReadAndClose(DosOpen(Dos("A.txt").c_str(), "rb")), "upper");
}

TEST_F(DosFile, WhatCannotBeFound) {
    folder_.Write("lib/x.lib", "x");
    folder_.Write("odd?.lib", "x");
    // Writing creates a file but not the folder it would lie in.
    EXPECT_EQ(DosOpen(Dos("NOLIB\\X.LIB").c_str(), "wb"), nullptr); // no such folder
    EXPECT_FALSE(folder_.Exists("NOLIB"));
    EXPECT_EQ(DosOpen(Dos("LIB\\Y.LIB").c_str(), "rb"), nullptr);
    EXPECT_EQ(DosOpen("C:\\LIB\\X.LIB", "rb"), nullptr); // a folder "C:" is not here
    EXPECT_EQ(DosOpen("", "rb"), nullptr);
    EXPECT_FALSE(FileExists("C:\\"));
    // The file odd?.lib was written above, yet a name with a wildcard character is not found.
    EXPECT_FALSE(FileExists(Dos("ODD?.LIB").c_str()));
    EXPECT_FALSE(FileExists(Dos("LIB\\*.LIB").c_str()));
    EXPECT_FALSE(FileExists(Dos("LIB\\Y.LIB").c_str()));
    std::string real;
    EXPECT_FALSE(DosResolve(Dos("NOLIB\\X.LIB").c_str(), real));
    // The reason names the first folder that is missing, NOLIB, and not SUB below it. If only the
    // file is missing, the system's own text is used.
    EXPECT_EQ(OpenFailureReason(Dos("NOLIB\\SUB\\X.LIB").c_str(), ENOENT),
              "the folder " + Dos("NOLIB") + " does not exist");
    EXPECT_EQ(OpenFailureReason(Dos("LIB\\Y.LIB").c_str(), ENOENT), std::strerror(ENOENT));
}

// On Linux a drive is a name like any other.
TEST_F(DosFile, ADriveIsAName) {
    folder_.Write("c:x.lib", "x");
    EXPECT_EQ(ReadAndClose(DosOpen(Dos("C:X.LIB").c_str(), "rb")), "x");
}

} // namespace

#endif
