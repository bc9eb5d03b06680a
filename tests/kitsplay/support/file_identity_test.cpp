/*
 * Checks that files are compared by the identity the system gives them and not by the text of
 * their paths. The first test takes the identity of an open stream and compares it with paths that
 * differ in case, separators, dots or links. The second needs root and mounts two file systems
 * whose inode numbers may coincide, so that only the volume tells their files apart. An unknown
 * identity matches nothing, not even another unknown one.
 */
#include "support/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/run_program.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

TEST(FileIdentity, OneFileWhateverTheSpelling) {
    TempFolder folder;
    folder.Write("PCBS/LIB.DDF", "library");
    folder.Write("PCBS/OTHER.DDF", "other");
    // This makes the folder X, which the hard link and the spelling through "X\\.." need.
    folder.Write("X/.keep", "");
#ifndef _WIN32
    // A relative link target is taken from the link's own folder, so this one leads to the PCBS
    // beside it.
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
    // Two default identities hold the same values, but neither is known, so they must not count as
    // one file.
    EXPECT_FALSE(SameFile(FileIdentity{}, FileIdentity{}));
    std::fclose(open);
}

#ifndef _WIN32
// Two file systems number their files alike: the first file of each fresh
// tmpfs gets the same inode. Only the device tells them apart.
TEST(FileIdentity, FilesOfTwoFileSystemsWithOneInodeNumber) {
    if (geteuid() != 0) GTEST_SKIP() << "two tmpfs mounts need root";
    TempFolder folder;
    std::filesystem::create_directory(folder.File("A"));
    std::filesystem::create_directory(folder.File("B"));
    struct Mount {
        std::string path;
        bool mounted = false;
        // Runs on the early returns of GTEST_SKIP and ASSERT too, and unmounts only what was
        // mounted. The folder was declared first, so it is destroyed after both mounts are gone.
        ~Mount() {
            if (mounted) umount(path.c_str());
        }
    } a{folder.File("A")}, b{folder.File("B")};
    for (Mount* m : {&a, &b}) {
        m->mounted = mount("tmpfs", m->path.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!m->mounted) GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
    }
    // Written only after both mounts stand; earlier, the files would land in the one file system
    // below.
    folder.Write("A/LIB.LIB", "library");
    folder.Write("B/LIB.DDF", "design");
    const FileIdentity library = IdentityOfPath(folder.File("A/LIB.LIB").c_str());
    const FileIdentity design = IdentityOfPath(folder.File("B/LIB.DDF").c_str());
    ASSERT_TRUE(library.known && design.known);
    // With different inode numbers the comparison would succeed without looking at the volume and
    // prove nothing.
    if (library.file != design.file)
        GTEST_SKIP() << "this kernel numbers the files of two tmpfs mounts apart";
    EXPECT_NE(library.volume, design.volume);
    EXPECT_FALSE(SameFile(library, design));
    EXPECT_TRUE(SameFile(library, IdentityOfPath(folder.File("a/lib.lib").c_str())));
}
#endif

} // namespace
