// make_fuzz_seeds SOURCE_DIR OUT_DIR
//
// Writes the seed corpus of every fuzz target into OUT_DIR/<target>/: board
// and schematic libraries made by the fixture builders from the sample
// descriptions and from small descriptions of the formats' corners, setup
// files and console formats.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_library.h"
#include "schematic_library.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Each text goes through BoardLibraryBytes, not into the corpus as it stands. The sample takes
// seed-0 in main, so entry i becomes seed-(i + 1): these nine make seed-1 to seed-9. A new entry
// in the middle renumbers the ones after it; one at the end does not.
const char* const kBoardDescriptions[] = {
    "",
    "shape A\n",
    "shape A\nshape B\nshape ABCDEFGHIJKLMN\n",
    ("shape R\nheader R\nheader 0 0 0 0 0 100\nheader 0.000000\n"
     "outline -100 -60 100 -60 100 60 -100 60\npad 0 1 ffffffff -80 0 1\n"
     "pad 0 1 ffffffff 80 0 2\narc 0 0 40 0 5760\nattr VALUE=10k\n"),
    ("shape L\neol lf\nheader L\nheader 0 0 0 0 0 100\nheader 0.000000\n"
     "outline -30000 -30000 30000 30000\narc 100 -100 20000 11520 23040\n"),
    "shape T\ntext *S junk\ntext ;\ntext 1,2,3,\ntext ;\nbytes ;\\r\\n;\n",
    "shape X\noffset 0x7ffffff0\nshape Y\n",
    "unterminated\nshape U\nheader U\n",
    "shape C\nheader C\ntruncate 60\n",
};

// Parsed and built like the sample before them. The eight entries become seed-1 to seed-8, and the
// library of SharedTextLibrary follows as seed-9.
const char* const kSchematicDescriptions[] = {
    "",
    "symbol EMPTY\n",
    ("symbol RES\nextent 200 50\npoint 0 25 40 25 40 10 160 10\nfour 0 25 1 0\n"
     "four 200 25 2 0\nattr 60 60 0 0 1 1 0 REF R?\nattr 60 -20 0 0 1 0 0 VALUE 10k\n"),
    "symbol ABCDEFGHIJKLM\nextent 300 200\neight 0 0 300 200 0 1 0 255\nfour 0 100 1 128\n",
    "symbol BIG\nextent 32767 32767\nsymbol NEG\nextent -100 -100\ntag -1\ninfo 7\nflag 255\n",
    "symbol A\noffset 0\nsymbol B\n",
    "symbol A\noffset 999999\n",
    "signature Tessaron LIX\nsymbol A\n",
};

// Written byte for byte, with no builder between. These are strings rather than character pointers
// because the last one holds a NUL: its "s" suffix keeps "y" and the NUM line, which a plain
// literal would lose at the NUL.
const std::string kSetupFiles[] = {
    "LIBPA=C:\\LIBS\nDDFPA=PCBS\\\\\nSCHPA=MY SHEETS\n",
    "libpa = d:\\parts\\\\ ; comment\r\nSCHPA=\r\n\x1aLIBPA=after\r\n",
    ("SHORT=abcdef\nCHAR=q\nNUM=1A\nNUM=0x7fff\nBIG=-2147483648\nFLAGS=+-+\n"
     "LIST=1, 2 3,-4;5\n"),
    "=value\nXYZ=1;LIBPA=2\nLIBPA=a=SHORT=q\nLIBPA\n; only a comment\n",
    "LIBPA=x\0y\nNUM=\xff\n"s,
};

// A format text, a NUL, then the bytes of the arguments.
const std::string kFormats[] = {
    "Error reading %s\r\n\0C:\\LIB"s,
    "%-5d|%|7u|% ld|%+lx|%05d|%lo\0\x01\x80\0\0\0\0\0\0\xff\xff\xff\xff"s,
    "%p*%08ld%c%%%e%10.3s%l\0abcdefgh"s,
    "Board full after %d components placed\r\n",
    "%|20s%-3c%.0s%x%X%U%O%D%S%C%q",
};

// Design Manager logs: five fields a line, the event third, the path fifth.
const std::string kDesignLogs[] = {
    "a,b,1,c,C:\\DESIGNS\\AMP.SCH\r\na,b,3,c,C:\\DESIGNS\\AMP.DDF\r\n",
    "a,b,5,c,C:\\AMP.SCH\na,b,6,c,x\na,b,13,c,x\na,b,8,c,x\na,b,12,c,x\na,b,24,c,x\n",
    "  a ,  b ,  1  , c ,  C:\\A B.SCH  \r\na,b,4,c,B\na,b,7,c,\na,b,21,c,D.DDF",
    "a,b,1,C:\\amp.sch\r\na,b,5,c,C:\\amp,v2.sch\r\na,b,5,c,C:\\amp.sch\" /x\r\n",
    "a,b,-2147483649,c,p\na,b,99999999999,c,p\na,b,+9,c,p\n\x1a"
    "a,b,1,c,after\n",
};

// Project files: six quoted key and value lines; the writer's own form, and
// files edited by hand.
const std::string kProjectFiles[] = {
    ("\"Quillon Design\",\"C:\\DESIGNS\\AMP.SCH\"\r\n\"Plexor Design\",\"C:\\DESIGNS\\AMP.DDF\"\r\n"
     "\"Engineer\",\"J. Smith\"\r\n\"Description\",\"Amplifier\"\r\n\"Version\",\"1.09\"\r\n"
     "\"Last Modified\",\"22-Dec-2026\""),
    ("\"Version\",\"9.9.\"\n\"Engineer\",\"a\"\"Engineer\",\"b\"\n\"Description\",\"x\r\ny\"\n"
     "\"Last Modified\",\"\n\"Quillon Design\","),
    "\"Version\",\"\"\r\r\n\"Plexor Design\",\"\0\"\n"s,
};

// Replaces a file of the same name. Binary mode keeps CR LF, a lone LF and 0x1a as the seeds spell
// them, since the line ends are part of what is tried.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // A stream that did not open stays failed, so this one check after the write reports a missing
    // folder as well.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Reads the raw bytes; stream-buffer iterators skip no white space, so the description reaches its
// parser with its line ends in place. A missing sample throws and ends the run in main.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes missing parents too and accepts a folder that exists, so OUT_DIR need not be there
// beforehand. Nothing is cleared: seeds of an earlier run with higher numbers stay.
fs::path Folder(const fs::path& out, const char* target) {
    fs::path folder = out / target;
    fs::create_directories(folder);
    return folder;
}

// Names follow the position in the list, seed-0 first, so the same lists give the same file names
// on each run.
void WriteSeeds(const fs::path& folder, const std::vector<std::string>& seeds) {
    for (size_t i = 0; i < seeds.size(); ++i)
        WriteFile(folder / ("seed-" + std::to_string(i)), seeds[i]);
}

// A symbol whose attributes share one name and one value text, so that the
// run reads backwards in the text areas.
std::string SharedTextLibrary() {
    SchematicLibrary library;
    SchematicSymbol symbol;
    symbol.name = "SHARED";
    symbol.x_extent = 100;
    symbol.y_extent = 100;
    // Only this attribute brings texts. Its last two fields stay empty, while the next attribute
    // has empty texts and an explicit 0 in both.
    SchematicAttribute first{{1, 2, 0, 0, 1}, 1, 0, "REF", "U?", {}, {}};
    SchematicAttribute again{{3, 4, 0, 0, 1}, 0, 0, "", "", int16_t{0}, int16_t{0}};
    symbol.attributes = {first, again};
    // Two copies with the same attributes, so the second symbol repeats the texts of the first;
    // only its name is changed below.
    library.symbols = {symbol, symbol};
    library.symbols[1].name = "SHARED2";
    // The length is given because the text starts with a NUL: without it the string would be empty
    // instead of two bytes long.
    library.name_area_head = std::string("\0\xff", 2);
    return BuildSchematicLibrary(library);
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 when a file cannot be read or written or a builder
// throws, and 0 otherwise. The targets are written one after another, so a failure leaves the
// folders finished before it in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    try {
        const fs::path source = argv[1], out = argv[2];
        // The full sample comes first and so is seed-0; the short descriptions are added behind
        // it.
        std::vector<std::string> board = {
            BoardLibraryBytes(ReadFile(source / "samples/board/sample.txt"))};
        for (const char* description : kBoardDescriptions)
            board.push_back(BoardLibraryBytes(description));
        // The board target chooses how to run a library by its size modulo 3: parts only for 0, a
        // searched page for 1, a given page for 2. A description that changes the library's length
        // can therefore move its seed to another way.
        WriteSeeds(Folder(out, "board_run"), board);

        std::vector<std::string> schematic = {BuildSchematicLibrary(
            ParseSchematicDescription(ReadFile(source / "samples/schematic/basic.txt")))};
        for (const char* description : kSchematicDescriptions)
            schematic.push_back(BuildSchematicLibrary(ParseSchematicDescription(description)));
        schematic.push_back(SharedTextLibrary());
        WriteSeeds(Folder(out, "schematic_run"), schematic);

        WriteSeeds(Folder(out, "setup_file"),
                   std::vector<std::string>(std::begin(kSetupFiles), std::end(kSetupFiles)));
        // The format target reads what follows the NUL as slots of eight bytes, low byte first,
        // with missing bytes as 0. In the second format 01 80 and six zeros give 32769, and the
        // four ff bytes give 4294967295. The formats without a NUL get zeros.
        WriteSeeds(Folder(out, "format"),
                   std::vector<std::string>(std::begin(kFormats), std::end(kFormats)));
        // In the last log the literal is split after \x1a, because a hex escape would otherwise
        // take in the "a" that follows. Its event numbers lie just outside 32 bits (-2147483649)
        // and far outside (99999999999).
        WriteSeeds(Folder(out, "design_log"),
                   std::vector<std::string>(std::begin(kDesignLogs), std::end(kDesignLogs)));
        // The first file's values hold no quote or line end, which the target needs before it
        // writes a project and reads it back; the others break the quoting.
        WriteSeeds(Folder(out, "project_file"),
                   std::vector<std::string>(std::begin(kProjectFiles), std::end(kProjectFiles)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
