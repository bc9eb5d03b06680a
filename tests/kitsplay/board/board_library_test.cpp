/*
 * Checks how a board library's directory is loaded into the part table and how one shape is then
 * copied out as a definition. Library bytes are built from short text descriptions, and
 * LibraryFile keeps the file, its reader and the part table together for one case. ReadDirectory
 * has to come first, since Copy seeks to the offset it stored. Copy then returns the written text
 * and leaves the extent and pin count in the same table, where the tests look them up through
 * parts().
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/board_directory.h"
#include "board/shape_copy.h"
#include "board_library.h"
#include "common/bytes_file.h"
#include "common/stdout_capture.h"
#include "model/part_table.h"
#include "model/part_texts.h"

namespace {

// A library built from a description in a fresh folder, open for reading,
// with its own part table, named in messages by its path as the run does.
class LibraryFile {
  public:
    explicit LibraryFile(const std::string& bytes)
        : file_(bytes, "LIB.LIB"), reader_(file_.get()) {}

    // Reads the directory with the console captured.
    bool ReadDirectory(std::string& console) {
        // The capture ends before the result is returned, so a message printed by a failing check
        // is not swallowed into the compared text.
        StdoutCapture capture;
        bool ok = ReadBoardDirectory(reader_, parts_, path().c_str());
        console = capture.Finish();
        return ok;
    }

    // Takes the shape of slot as a definition, writes it into a file and
    // returns what was written; whole tells whether the shape was whole.
    std::string Copy(int slot, bool& whole) {
        // The directory read leaves the reader elsewhere, and ScanShape takes no offset of its
        // own, so the reader must stand at the shape first.
        reader_.Seek(parts_[slot].offset);
        // Opened for reading as well as writing, because the definition collected here is read
        // back when it goes to the output file.
        std::FILE* temp = std::fopen(file_.folder().File("LIB.D$$").c_str(), "w+b");
        std::FILE* out = std::fopen(file_.folder().File("LIB.ddf").c_str(), "wb");
        PartTexts definitions(reader_, temp);
        // Passes the table entry itself, not a copy, so the extent and pin count found in the scan
        // can be checked through parts() afterwards.
        whole = KeepShape(parts_[slot], ScanShape(reader_), definitions);
        EXPECT_TRUE(definitions.Finish());
        EXPECT_EQ(definitions.WriteTo(out), PartTextsWritten::kWritten);
        // Closing flushes the buffered output; without it the read below could miss the end of the
        // text.
        std::fclose(out);
        std::fclose(temp);
        return file_.folder().Read("LIB.ddf");
    }

    const PartTable& parts() const { return parts_; }
    std::string path() const { return file_.path(); }

  private:
    // Must stay declared before the reader, which is built from its open file: members are
    // initialised in the order of declaration.
    BytesFile file_;
    LibraryReader reader_;
    // Starts zeroed, so a slot that no shape filled has offset 0, which the tests take as the end
    // of the table.
    PartTable parts_{};
};

// Numbers the names to keep them distinct: Shapes(2, "P") gives "shape P0" and "shape P1", one per
// line.
std::string Shapes(int count, const char* name_prefix) {
    std::string description;
    for (int i = 0; i < count; ++i)
        description += "shape " + std::string(name_prefix) + std::to_string(i) + "\n";
    return description;
}

TEST(BoardDirectory, LoadsNamesAndOffsetsInFileOrder) {
    LibraryFile library(BoardLibraryBytes("shape DIP8\nshape SO-16\nshape ABCDEFGHIJKLMN\n"));
    std::string console;
    ASSERT_TRUE(library.ReadDirectory(console));
    EXPECT_EQ(console, "");
    EXPECT_STREQ(library.parts()[0].name, "DIP8");
    EXPECT_STREQ(library.parts()[1].name, "SO-16");
    EXPECT_STREQ(library.parts()[2].name, "ABCDEFGHIJKL"); // cut to 12
    // Each shape of the structured form is four ";" lines of three bytes.
    EXPECT_EQ(library.parts()[0].offset, 22u * 5);
    // The first shape takes 4 * 3 = 12 bytes, so the second starts at 110 + 12 = 122.
    EXPECT_EQ(library.parts()[1].offset, 22u * 5 + 12);
    // Three shapes fill slots 0 to 2; the slot after them must read as the end.
    EXPECT_EQ(library.parts()[3].offset, 0u);
}

// The truncated lengths follow the 22-byte layout: 44 keeps the first 22 bytes and one entry but
// loses the zero entry, and 33 stops 11 bytes into the first entry. One shape more than kMaxParts
// is refused, while LimitsOfTheTable shows that exactly kMaxParts still loads.
TEST(BoardDirectory, Refusals) {
    struct Case {
        const char* what;
        std::string description;
        bool magic_message; // else "Error reading"
    } cases[] = {
        {"magic in other letter case", "magic TESSARON-LIB\nshape A\n", true},
        {"line feed inside the magic", "magic Tessa\\nron-LIB\nshape A\n", true},
        {"empty file", "magic \ntruncate 0\n", true},
        {"file ends after the magic", "truncate 12\n", false},
        {"directory without its zero entry", "unterminated\nshape A\ntruncate 44\n", false},
        {"name cut by the end of the file", "shape LONGNAME\ntruncate 33\n", false},
        {"name holding a byte 255", "shape AB\\xffC\n", false},
        {"more shapes than the table holds", Shapes(kMaxParts + 1, "P"), false},
    };
    for (const Case& c : cases) {
        LibraryFile library(BoardLibraryBytes(c.description));
        std::string console;
        EXPECT_FALSE(library.ReadDirectory(console)) << c.what;
        // Both messages name the path as it was passed in and end with CR LF.
        std::string expected = (c.magic_message ? "Not an Plexor library : " : "Error reading ") +
                               library.path() + "\r\n";
        EXPECT_EQ(console, expected) << c.what;
    }
}

// An entry with offset 0 ends the directory even when another follows, so shape B is not loaded,
// and a library without shapes still reads successfully.
TEST(BoardDirectory, LimitsOfTheTable) {
    struct Case {
        const char* what;
        std::string description;
        int shapes;
    } cases[] = {
        {"first offset 0", "shape A\noffset 0\nshape B\n", 0},
        {"no entries", "", 0},
        {"a full table", Shapes(kMaxParts, "P"), kMaxParts},
    };
    for (const Case& c : cases) {
        LibraryFile library(BoardLibraryBytes(c.description));
        std::string console;
        EXPECT_TRUE(library.ReadDirectory(console)) << c.what;
        int count = 0;
        // The slot bound comes first, so a table without a zero offset cannot send the loop past
        // its end.
        while (count < kPartSlots && library.parts()[count].offset != 0)
            ++count;
        EXPECT_EQ(count, c.shapes) << c.what;
    }
}

// The description form of bytes: line ends as escapes.
std::string Escaped(const std::string& bytes) {
    std::string out;
    // A raw line end would split the one description line that has to carry the whole text. Other
    // characters pass unchanged, so a backslash in the input would be taken as an escape.
    for (char c : bytes)
        out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}

// The copied text leaves out the "*S" line with the shape's name, which the loop puts in front.
// The numbers are the extent and pad count expected in the table entry, 0 where nothing counted.
struct CopyCase {
    const char* what;
    std::string shape; // description lines of the one shape
    std::string copied;
    int16_t xmin, ymin, xmax, ymax, pins;
};

// In the first case the pads give x -350 to 350, the outline gives ymin -200 and the arc gives
// ymax 250 + 100 = 350. In the long line, 26 times "10," is 78 characters, so a piece of 79 ends
// between the two digits of 99: the extent sees 9 and never 99, yet the copy is unbroken. In the
// NUL case the ";" behind the NUL does not close the outline, so 5,5 still counts.
TEST(ShapeCopy, TextExtentAndPads) {
    const CopyCase cases[] = {
        {"all four sections",
         "header DIP8\nheader 1 2 3\nheader 0.000000\noutline -300 -200 300 -200\n"
         "outline 300 200 -300 200\npad 0 1 ffffffff -350 0 1\npad 0 1 ffffffff 350 0 2\n"
         "arc 0 250 100 0 11520\nattr VALUE=?\n",
         "DIP8\r\n1 2 3\r\n0.000000\r\n-300,-200,300,-200,\r\n300,200,-300,200;\r\n"
         "0,1,ffffffff,-350,0,1,\r\n0,1,ffffffff,350,0,2,\r\n;\r\n0,250,100,0,11520\r\n;\r\n"
         "VALUE=?\r\n;\r\n",
         -350, -200, 350, 350, 2},
        {"empty outline, extent from pads and arcs",
         "header a\nheader b\nheader c\npad 1 2 ff 10 20 P\narc 0 0 100 0 5760\n",
         "a\r\nb\r\nc\r\n;\r\n1,2,ff,10,20,P,\r\n;\r\n0,0,100,0,5760\r\n;\r\n;\r\n", 10, 0, 100, 96,
         1},
        {"no attribute lines: the next line is replaced",
         "text a\ntext b\ntext c\ntext 1,2;\ntext ;\ntext ;\ntext *SNEXT\n",
         "a\r\nb\r\nc\r\n1,2;\r\n;\r\n;\r\n;\r\n", 1, 2, 1, 2, 0},
        {"lines with % and line feeds alone are copied unchanged",
         "eol lf\ntext %s%d\ntext 100%\ntext %%\ntext 5,6;\ntext %x;\ntext ;\ntext A=%s;\n",
         "%s%d\n100%\n%%\n5,6;\n%x;\n;\nA=%s;\n", 5, 6, 5, 6, 0},
        {"a line longer than 79 characters is read in pieces",
         "text h\ntext h\ntext h\ntext 10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,"
         "10,10,10,10,10,10,10,99;\ntext ;\ntext ;\ntext ;\n",
         "h\r\nh\r\nh\r\n10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,"
         "10,"
         "10,99;\r\n;\r\n;\r\n;\r\n",
         9, 0, 10, 10, 0},
        {"the end of the file before the attributes closes the section",
         "text h\ntext h\ntext h\ntext ;\ntext ;\ntext ;\n", "h\r\nh\r\nh\r\n;\r\n;\r\n;\r\n;\r\n",
         0, 0, 0, 0, 0},
        {"a NUL byte is copied, and a line is looked at only up to it",
         "text h\ntext h\ntext h\ntext 4,4\\x00;\ntext 5,5;\ntext ;\ntext ;\ntext ;\n",
         std::string("h\r\nh\r\nh\r\n4,4\0;\r\n5,5;\r\n;\r\n;\r\n;\r\n", 31), 4, 4, 5, 5, 0},
        {"a pad line with one field counts nothing",
         "text h\ntext h\ntext h\ntext ;\ntext 12\ntext 3,4;\ntext ;\ntext ;\n",
         "h\r\nh\r\nh\r\n;\r\n12\r\n3,4;\r\n;\r\n;\r\n", 0, 0, 0, 0, 1},
    };
    for (const CopyCase& c : cases) {
        LibraryFile library(BoardLibraryBytes("shape S\n" + c.shape));
        std::string console;
        ASSERT_TRUE(library.ReadDirectory(console)) << c.what;
        bool whole = false;
        EXPECT_EQ(library.Copy(0, whole), "*SS\r\n" + c.copied) << c.what;
        EXPECT_TRUE(whole) << c.what;
        // Looked up after the copy, which is what fills in the extent and pin count.
        const PartEntry& part = library.parts()[0];
        EXPECT_EQ(part.xmin, c.xmin) << c.what;
        EXPECT_EQ(part.ymin, c.ymin) << c.what;
        EXPECT_EQ(part.xmax, c.xmax) << c.what;
        EXPECT_EQ(part.ymax, c.ymax) << c.what;
        EXPECT_EQ(part.pin_count, c.pins) << c.what;
    }
}

// The end of the file before a shape's end: nothing of the shape is written.
// Where its attribute section would begin, or after a whole attribute line,
// it is the shape's normal end.
TEST(ShapeCopy, CutShortByTheEndOfTheFile) {
    const std::string whole_shape = "h1\r\nh2\r\nh3\r\n0,0,5,5;\r\n1,2,ff,7,8,P,\r\n;\r\n"
                                    "0,0,100,0,5760\r\n;\r\nA=1\r\nB=2;\r\n";
    // Finds the first match, so a search text must be long enough to be unique: ";" alone would
    // stop at the outline's end.
    const auto at = [&](const std::string& text) { return whole_shape.find(text); };
    // The length is how many bytes of the whole shape stay in the file. A line counts as complete
    // only with its full line end: "B=2;" without CR LF still makes the shape cut short.
    const struct {
        const char* what;
        size_t length;
        bool whole;
    } cases[] = {
        {"at the shape's offset", 0, false},
        {"inside a header line", 3, false},
        {"after the header lines", at("0,0,5,5"), false},
        {"inside the outline", at("5,5;") + 2, false},
        {"inside the outline's line end", at(";\r\n1,2") + 2, false},
        {"after the outline", at("1,2,ff"), false},
        {"inside a pad line", at("7,8") + 1, false},
        {"after the pad lines", at(";\r\n0,0,100"), false},
        {"inside an arc line", at("5760") + 2, false},
        {"before the arcs' closing line", at(";\r\nA=1"), false},
        {"inside the arcs' closing line end", at(";\r\nA=1") + 2, false},
        {"inside an attribute line", at("A=1") + 2, false},
        {"inside the last attribute line", at("B=2;") + 4, false},
        {"where the attribute section begins", at("A=1"), true},
        {"after a whole attribute line", at("B=2"), true},
        {"after the shape", whole_shape.size(), true},
    };
    for (const auto& c : cases) {
        const std::string text = whole_shape.substr(0, c.length);
        LibraryFile library(BoardLibraryBytes("shape S\nbytes " + Escaped(text) + "\n"));
        std::string console;
        ASSERT_TRUE(library.ReadDirectory(console)) << c.what;
        // Starts as the opposite of the expected value, so the check fails if Copy leaves it
        // unset.
        bool whole = !c.whole;
        const std::string copied = library.Copy(0, whole);
        EXPECT_EQ(whole, c.whole) << c.what;
        // An attribute section that the end of the file ends is closed.
        const std::string closed = c.length < whole_shape.size() ? ";\r\n" : "";
        // For a shape cut short even the "*S" line must be absent.
        EXPECT_EQ(copied, c.whole ? "*SS\r\n" + text + closed : "") << c.what;
    }
}

} // namespace
