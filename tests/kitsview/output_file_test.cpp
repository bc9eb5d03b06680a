#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kitsview/command.h"
#include "kitsview/output_file.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The command's normal output is dropped. The error text is copied out whatever the status is, so
// a test can show it when a run fails unexpectedly.
int Kitsview(const std::vector<std::string>& args, std::string* err = nullptr) {
    std::ostringstream out, errors;
    const int status = RunKitsview(args, out, errors);
    if (err) *err = errors.str();
    return status;
}

// Joining an empty name yields the folder itself with a trailing separator. The count does not
// descend: a subfolder or a link counts as one entry, whatever it holds or points to.
std::size_t FileCount(const ScratchFolder& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder / "")) {
        (void)entry;
        ++count;
    }
    return count;
}

// The stand-in sits beside the file it becomes and goes when the output
// is given up, at a failure or an exception alike.
TEST(OutputFile, StandInIsRemovedUnlessCommitted) {
    ScratchFolder folder;
    WriteBytes(folder / "picture.svg", "earlier");
    {
        OutputFile file;
        std::string error;
        ASSERT_TRUE(file.Open(folder / "picture.svg", error)) << error;
        file.stream() << "half a picture";
        EXPECT_EQ(FileCount(folder), 2u);
    }
    EXPECT_EQ(FileCount(folder), 1u);
    EXPECT_EQ(ReadBytes(folder / "picture.svg"), "earlier");
    OutputFile file;
    std::string error;
    ASSERT_TRUE(file.Open(folder / "picture.svg", error)) << error;
    file.stream() << std::string(200000, 'x');
    ASSERT_TRUE(file.Commit(error)) << error;
    EXPECT_EQ(ReadBytes(folder / "picture.svg"), std::string(200000, 'x'));
    EXPECT_EQ(FileCount(folder), 1u);
}

// A name as long as a name may be still leaves room for its stand-in's.
TEST(OutputFile, PictureOfTheLongestNameIsWritten) {
    ScratchFolder folder;
    WriteBytes(folder / "page.sch", GoldenPage("schematic/golden/demo.sch"));
    const std::string longest = std::string(251, 'p') + ".svg";
    std::string err;
    EXPECT_EQ(Kitsview({folder / "page.sch", folder / longest}, &err), 0) << err;
    EXPECT_NE(ReadBytes(folder / longest).find("</svg>"), std::string::npos);
    EXPECT_EQ(FileCount(folder), 2u);
}

TEST(OutputFile, ReadOnlyPictureIsRefused) {
    ScratchFolder folder;
    WriteBytes(folder / "page.sch", GoldenPage("schematic/golden/demo.sch"));
    WriteBytes(folder / "locked.svg", "locked");
    fs::permissions(folder / "locked.svg",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::string err;
    EXPECT_EQ(Kitsview({folder / "page.sch", folder / "locked.svg"}, &err), 1);
    // The / binds tighter than the +, so the folder and name are joined before the message is put
    // together.
    EXPECT_EQ(err, "kitsview: " + folder / "locked.svg" + " is read-only; it is left as it is\n");
    EXPECT_EQ(ReadBytes(folder / "locked.svg"), "locked");
    EXPECT_EQ(FileCount(folder), 2u);
    // Made writable again because some platforms refuse to delete a read-only file, and the
    // scratch folder is removed next.
    fs::permissions(folder / "locked.svg", fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
// An earlier picture keeps its mode; a new one gets the usual mode; a
// picture named by a link (or a link to a link, or a link to nothing yet)
// is written where the link points and the link stays.
TEST(OutputFile, EarlierPictureKeepsItsModeAndLinksAreWrittenThrough) {
    ScratchFolder folder;
    const std::string page = GoldenPage("schematic/golden/demo.sch");
    WriteBytes(folder / "page.sch", page);
    WriteBytes(folder / "private.svg", "private");
    fs::permissions(folder / "private.svg", fs::perms::owner_read | fs::perms::owner_write);
    WriteBytes(folder / "shared.svg", "shared");
    fs::permissions(folder / "shared.svg", fs::perms::all);
    fs::create_directory(folder / "elsewhere");
    WriteBytes(folder / "elsewhere/target.svg", "target");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("elsewhere/target.svg", folder / "link.svg");
    fs::create_symlink(folder / "link.svg", folder / "link2.svg");
    fs::create_symlink("elsewhere/later.svg", folder / "dangling.svg");
    for (const char* name :
         {"private.svg", "shared.svg", "new.svg", "link.svg", "link2.svg", "dangling.svg"}) {
        std::string err;
        EXPECT_EQ(Kitsview({folder / "page.sch", folder / name}, &err), 0) << name << err;
    }
    EXPECT_EQ(fs::status(folder / "private.svg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder / "shared.svg").permissions(), fs::perms::all);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the new picture is expected to have mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(folder / "new.svg").permissions()), 0666 & ~mask);
    for (const char* link : {"link.svg", "link2.svg", "dangling.svg"})
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    const std::string picture = ReadBytes(folder / "new.svg");
    EXPECT_NE(picture.find("</svg>"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "elsewhere/later.svg"), picture);
    // Written twice, through link.svg and link2.svg.
    EXPECT_EQ(ReadBytes(folder / "elsewhere/target.svg"), picture);
    // The page, private, shared and new pictures, three links and the subfolder make 8; the files
    // inside the subfolder are not counted.
    EXPECT_EQ(FileCount(folder), 8u);
}
#endif

} // namespace
