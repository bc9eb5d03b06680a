/*
 * Checks that a file is recognized as the same one through any of several spellings, and through
 * links outside Windows. The identity of an open stream is compared with the identity found for
 * each path.
 */
#include "support/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/run_program.h"

namespace {

TEST(FileIdentity, OneFileWhateverTheSpelling) {
    TempFolder folder;
    folder.Write("PCBS/LIB.DDF", "library");
    folder.Write("PCBS/OTHER.DDF", "other");
    // Creates the folder X, which the path through X\.. and the hard link both need.
    folder.Write("X/.keep", "");
#ifndef _WIN32
    // A relative link target counts from the link's own folder, so this points at the PCBS beside
    // it.
    std::filesystem::create_directory_symlink("PCBS", folder.File("LINK"));
    std::filesystem::create_hard_link(folder.File("PCBS/LIB.DDF"), folder.File("X/HARD.DDF"));
#endif
    std::FILE* open = std::fopen(folder.File("PCBS/LIB.DDF").c_str(), "rb");
    ASSERT_NE(open, nullptr);
    const FileIdentity library = IdentityOfStream(open);
    struct {
        const char* spelling;
        bool same;
    } cases[] = {
        {"PCBS/LIB.DDF", true},    {"pcbs\\lib.ddf", true},
        {"./PCBS//LIB.DDF", true}, {"X\\..\\PCBS\\LIB.ddf", true},
        {"PCBS/OTHER.DDF", false}, {"PCBS/MISSING.DDF", false},
        {"PCBS", false},
#ifndef _WIN32
        {"LINK/LIB.DDF", true},    {"X/HARD.DDF", true},
#endif
    };
    for (const auto& c : cases) {
        const FileIdentity named = IdentityOfPath(folder.File(c.spelling).c_str());
        EXPECT_EQ(SameFile(library, named), c.same) << c.spelling;
    }
    EXPECT_FALSE(IdentityOfPath(folder.File("PCBS/MISSING.DDF").c_str()).known);
    // Two unknown identities are not equal, so two missing files do not pass for one.
    EXPECT_FALSE(SameFile(FileIdentity{}, FileIdentity{}));
    std::fclose(open);
}

} // namespace
