// The real program against faults from outside: whatever goes wrong, the
// library keeps its bytes, an earlier design keeps its bytes or is replaced
// by a complete new one, and no temporary file stays behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include "common/running_program.h"
#endif

#include "board_library.h"
#include "common/run_program.h"
#include "schematic_library.h"

namespace fs = std::filesystem;

namespace {

// A text that differs from any complete design, so a test can tell an untouched design from a
// replaced one.
const std::string kEarlier = "earlier design\r\n";

// One mode of the program with the files of a run on the library LIB in the
// default folders.
struct Mode {
    // The letter after the slash also tells the modes apart in this file: the helpers and tests
    // compare option[1] with 'B'.
    const char* option;
    const char* library_dir;
    const char* design_dir;
    const char* design_ext;
    const char* temp_ext;
    // The complete new design is written under this extension before it takes the design's name,
    // while the file with temp_ext marks the design as taken.
    const char* stand_in_ext;
    const char* setup_file;
    const char* design_keyword;
    const char* not_a_library;

    // These paths use forward slashes and are relative to the folder of the run; Shown turns them
    // into the spelling expected in messages.
    std::string Library() const { return std::string(library_dir) + "/LIB.lib"; }
    std::string Design() const { return std::string(design_dir) + "/LIB." + design_ext; }
    std::string Temp() const { return std::string(design_dir) + "/LIB." + temp_ext; }
    std::string StandIn() const { return std::string(design_dir) + "/LIB." + stand_in_ext; }
    // As the program names a file in its messages.
    static std::string Shown(std::string path) {
        for (char& c : path)
            if (c == '/') c = '\\';
        // The leading :: picks the function outside Mode; without it this would call itself
        // without end.
        return ::Shown(path);
    }
};

const Mode kBoard{
    "/B", "PXLIB", "PCBS", "ddf", "D$$", "DD$", "PLEXR.SET", "DDFPA", "Not an Plexor library : "};
const Mode kSchematic{
    "/C", "QLLIB", "SCH", "sch", "S$$", "SC$", "QUILN.SET", "SCHPA", "Not an Quillon library : "};

// Large enough that a run takes a while after it has said what it creates.
const std::string& LargeLibrary(const Mode& mode) {
    // Both libraries are built on the first call, whichever mode asks, and then kept for the whole
    // test process, so later tests pay nothing for them.
    static const std::string board = [] {
        std::string description;
        for (int i = 0; i < 1499; ++i) {
            description += "shape P" + std::to_string(i) +
                           "\nheader h\nheader h\nheader h\noutline 0 0 400 300\n";
            // 1499 shapes with 200 pads each make 299,800 pad lines.
            for (int pad = 0; pad < 200; ++pad)
                description += "pad 0 1 ffffffff 100 100 1\n";
            description += "attr VALUE=?\n";
        }
        return BoardLibraryBytes(description);
    }();
    static const std::string schematic = [] {
        SchematicLibrary library;
        library.symbols.resize(1499);
        for (size_t i = 0; i < library.symbols.size(); ++i) {
            SchematicSymbol& symbol = library.symbols[i];
            symbol.name = "S" + std::to_string(i);
            symbol.x_extent = 300;
            symbol.y_extent = 200;
            // 1499 symbols with 1000 points each make 1,499,000 points, which gives the schematic
            // run a size to match.
            symbol.points.assign(1000, SchematicPoint{-1234, 5678});
            symbol.attributes = {{{1, 2, 3, 4, 5}, 6, 7, "REF", "U?", {}, {}}};
        }
        return BuildSchematicLibrary(library);
    }();
    return mode.option[1] == 'B' ? board : schematic;
}

// What a run in a clean folder writes.
const std::string& CompleteDesign(const Mode& mode) {
    // Holds one design for each mode, filled by the first test that asks. An empty string means
    // not made yet, so a run that gave an empty design would be repeated at the next call.
    static std::string designs[2];
    std::string& design = designs[mode.option[1] == 'B' ? 0 : 1];
    if (design.empty()) {
        TempFolder folder;
        folder.Write(mode.Library(), LargeLibrary(mode));
        // Makes the design folder exist without putting a design in it.
        folder.Write(std::string(mode.design_dir) + "/.keep", "");
        EXPECT_EQ(RunKitsplay(folder.path(), {mode.option, "/P", "LIB"}).status, 0);
        design = folder.Read(mode.Design());
    }
    return design;
}

// A folder with the large library and an earlier design.
void Prepare(const TempFolder& folder, const Mode& mode) {
    folder.Write(mode.Library(), LargeLibrary(mode));
    folder.Write(mode.Design(), kEarlier);
}

// A text shorter than the wanted size comes back whole, so the comparison fails with the real
// output shown instead of substr being called out of range.
std::string Tail(const std::string& text, size_t size) {
    return text.size() > size ? text.substr(text.size() - size) : text;
}

void MakeReadOnly(const std::string& path) {
    // Takes the write right from owner, group and others and leaves the remaining rights as they
    // were.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Holds the temporary file the way a run does, so that a run on the same
// design finds it taken.
class HeldFile {
  public:
    explicit HeldFile(const std::string& path) {
#ifdef _WIN32
        // Share mode 0 makes any other open of the file fail while this handle lives. OPEN_ALWAYS
        // accepts a file that is already there as well as a missing one.
        handle_ = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
#else
        // Neither O_EXCL nor O_TRUNC is given, so a file that exists is taken as it is. flock is
        // advisory: it stops just those who ask for the same lock, so the test relies on the
        // program doing so.
        fd_ = open(path.c_str(), O_RDWR | O_CREAT, 0666);
        EXPECT_EQ(flock(fd_, LOCK_EX), 0);
#endif
    }
    // Closing gives up the hold but leaves the file on the disk, which is the leftover that a
    // later run has to take up.
    ~HeldFile() {
#ifdef _WIN32
        CloseHandle(handle_);
#else
        close(fd_);
#endif
    }
    // A copy would close the same handle or descriptor a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

  private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int fd_;
#endif
};

// The library reached by another name than the design's folder gives it, or
// named like a file the run makes: refused before anything is written.
TEST(RunFaults, TheLibraryIsNeverAFileTheRunWrites) {
    struct Case {
        const char* what;
        const Mode& mode;
        // When empty, no setup file is written and the run uses its default folders.
        std::string setup;  // library and design folder lines
        std::string arg;    // the library argument
        std::string stored; // where the library lies
        // The file the refusal must name, relative to the run's folder and with backslashes. It
        // can differ from the stored name in letter case and, for a linked design, in folder.
        std::string refused;
        bool symlink = false;       // LINK names the design folder
        // When set, the design folder gets a symbolic link as its design, and this is the file the
        // link leads to.
        std::string linked_to = {}; // the design: a link to this earlier design
    } cases[] = {
        {"./ before the folder", kBoard, "LIBPA = ./PCBS\nDDFPA = PCBS\n", "LIB.DDF",
         "PCBS/LIB.DDF", "PCBS\\LIB.ddf"},
        {"doubled slashes", kBoard, "LIBPA = PCBS//\nDDFPA = PCBS\n", "LIB.DDF", "PCBS/LIB.DDF",
         "PCBS\\LIB.ddf"},
        {"a way round through ..", kBoard, "LIBPA = X\\..\\PCBS\nDDFPA = PCBS\n", "LIB.DDF",
         "PCBS/LIB.DDF", "PCBS\\LIB.ddf"},
        {"named like the temporary file", kBoard, "LIBPA = ./PCBS\nDDFPA = PCBS\n", "LIB.D$$",
         "PCBS/LIB.D$$", "PCBS\\LIB.D$$"},
        {"named like the design's stand-in", kBoard, "", "PCBS\\LIB.DD$", "PCBS/LIB.DD$",
         "PCBS\\LIB.DD$"},
        {"schematic: ./ before the folder", kSchematic, "LIBPA = ./SCH\nSCHPA = SCH\n", "LIB.SCH",
         "SCH/LIB.SCH", "SCH\\LIB.sch"},
        {"schematic: named like the temporary file", kSchematic, "", "SCH\\LIB.S$$", "SCH/LIB.S$$",
         "SCH\\LIB.S$$"},
#ifndef _WIN32
        {"a symbolic link to the design folder", kBoard, "LIBPA = LINK\nDDFPA = PCBS\n", "LIB.DDF",
         "PCBS/LIB.DDF", "PCBS\\LIB.ddf", true},
        // The files of a linked design are written beside the file it points to.
        {"beside a linked design, named like the temporary file", kBoard,
         "LIBPA = PXLIB\nDDFPA = PCBS\n", "LIB.D$$", "PXLIB/LIB.D$$", "PCBS\\LIB.D$$", false,
         "PXLIB/LIB.ddf"},
        {"beside a linked design, named like the stand-in", kBoard, "LIBPA = PXLIB\nDDFPA = PCBS\n",
         "LIB.DD$", "PXLIB/LIB.DD$", "PCBS\\LIB.DD$", false, "PXLIB/LIB.ddf"},
        {"schematic: beside a linked sheet, named like the temporary file", kSchematic,
         "LIBPA = QLLIB\nSCHPA = SCH\n", "LIB.S$$", "QLLIB/LIB.S$$", "SCH\\LIB.S$$", false,
         "QLLIB/LIB.sch"},
#endif
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // A small valid library, so that the refusal can come from its place or name and not from
        // its contents. The lambda is called on the spot, and only for the schematic mode.
        const std::string library =
            c.mode.option[1] == 'B' ? BoardLibraryBytes(WholeShapeDescription("A")) : [] {
                SchematicLibrary one;
                one.symbols.resize(1);
                return BuildSchematicLibrary(one);
            }();
        folder.Write(c.stored, library);
        // The setup line X\..\PCBS passes through this folder, so it has to exist.
        folder.Write("X/.keep", "");
        if (!c.setup.empty()) folder.Write(c.mode.setup_file, c.setup);
#ifndef _WIN32
        if (c.symlink) fs::create_directory_symlink("PCBS", folder.File("LINK"));
        if (!c.linked_to.empty()) {
            folder.Write(c.linked_to, kEarlier);
            fs::create_directory(folder.File(c.mode.design_dir));
            // A relative link is resolved from the folder that holds it, so the ../ leads from the
            // design folder back to the run's folder.
            fs::create_symlink("../" + c.linked_to, folder.File(c.mode.Design()));
        }
#endif
        ProgramResult result = RunKitsplay(folder.path(), {c.mode.option, "/P", c.arg});
        EXPECT_EQ(result.status, 1) << c.what;
        // The 17 is the text around the name: 14 characters for "Cannot create " and 3 for the
        // full stop and line end. It counts on Shown keeping the length of the name.
        EXPECT_EQ(Tail(result.output, c.refused.size() + 17),
                  "Cannot create " + Shown(c.refused) + ".\r\n")
            << c.what << "\n"
            << result.output;
        EXPECT_EQ(folder.Read(c.stored), library) << c.what;
        if (!c.linked_to.empty()) {
            EXPECT_EQ(folder.Read(c.linked_to), kEarlier) << c.what;
        }
        // Such a file may exist only if it is the library itself. With the library stored as
        // PCBS/LIB.D$$, for example, LIB.D$$ must still be there and LIB.DD$ must not.
        for (const char* ext : {c.mode.temp_ext, c.mode.stand_in_ext})
            EXPECT_EQ(fs::exists(folder.File(std::string(c.mode.design_dir) + "/LIB." + ext)),
                      c.stored == std::string(c.mode.design_dir) + "/LIB." + ext)
                << c.what << " " << ext;
    }
}

// Faults that can be made on every system, before or during a run.
TEST(RunFaults, AFailedRunKeepsTheEarlierDesign) {
    struct Case {
        const char* what;
        // Applied after Prepare, so it starts from a good large library and an earlier design and
        // spoils one thing or more.
        std::function<void(const TempFolder&, const Mode&)> fault;
        std::string message; // {} stands for the file the run names
        // "library" is a further value: it takes the mode's own message for a file that is not a
        // library, and the message field is then not used.
        std::string named;   // "design", "temp" or "stand-in"
        // A leftover that the run refuses to use must also not be deleted by it, so these flags
        // expect the file to be there afterwards.
        bool temp_kept = false;
        bool output_to_temp = false; // standard output sent into the temporary file
        bool stand_in_kept = false;
    } cases[] = {
        {"bad library", [](const TempFolder& f, const Mode& m) { f.Write(m.Library(), "junk\n"); },
         "", "library"},
        {"read-only design",
         [](const TempFolder& f, const Mode& m) { MakeReadOnly(f.File(m.Design())); },
         "Cannot create {}.\r\n", "design"},
        {"read-only leftover temporary file",
         [](const TempFolder& f, const Mode& m) {
             f.Write(m.Temp(), "left over");
             MakeReadOnly(f.File(m.Temp()));
         },
         "Cannot create {}.\r\n", "temp", true},
        {"leftover temporary file that is a second name of the design",
         [](const TempFolder& f, const Mode& m) {
             // With the library spoiled as well, the expected message shows which check comes
             // first: the run must refuse the name before it complains of the library.
             f.Write(m.Library(), "junk\n");
             // Both names now lead to the same bytes, so writing to the temporary file would
             // destroy the earlier design.
             fs::create_hard_link(f.File(m.Design()), f.File(m.Temp()));
         },
         "Cannot create {}.\r\n", "temp", true},
#ifndef _WIN32
        {"leftover temporary file that is a symbolic link to the design",
         [](const TempFolder& f, const Mode& m) {
             f.Write(m.Library(), "junk\n");
             // The bare file name is resolved in the folder of the link, which is the design
             // folder.
             fs::create_symlink("LIB." + std::string(m.design_ext), f.File(m.Temp()));
         },
         "Cannot create {}.\r\n", "temp", true},
#endif
        {"standard output sent into the temporary file",
         [](const TempFolder& f, const Mode& m) { f.Write(m.Temp(), ""); }, "Cannot create {}.\r\n",
         "temp", true, true},
        {"leftover stand-in that is a second name of the design",
         [](const TempFolder& f, const Mode& m) {
             f.Write(m.Library(), "junk\n");
             fs::create_hard_link(f.File(m.Design()), f.File(m.StandIn()));
         },
         "Cannot create {}.\r\n", "stand-in", false, false, true},
#ifndef _WIN32
        {"leftover stand-in that is a symbolic link to the design",
         [](const TempFolder& f, const Mode& m) {
             f.Write(m.Library(), "junk\n");
             fs::create_symlink("LIB." + std::string(m.design_ext), f.File(m.StandIn()));
         },
         "Cannot create {}.\r\n", "stand-in", false, false, true},
#endif
        {"design name taken by a folder",
         [](const TempFolder& f, const Mode& m) {
             // The earlier text moves into a file inside the folder that now has the design's
             // name, and the checks below look for it there.
             fs::remove(f.File(m.Design()));
             f.Write(m.Design() + "/keep", kEarlier);
         },
         "Cannot create {}.\r\n", "design"},
    };
    for (const Mode* mode : {&kBoard, &kSchematic}) {
        for (const Case& c : cases) {
            TempFolder folder;
            Prepare(folder, *mode);
            c.fault(folder, *mode);
            // Read after the fault, since several faults replace the library; the run must keep
            // whatever it was given.
            const std::string library = folder.Read(mode->Library());
            ProgramResult result = RunKitsplay(folder.path(), {mode->option, "/P", "LIB"},
                                               c.output_to_temp ? folder.File(mode->Temp()) : "");
            // The messages went into the temporary file, so they are fetched from there. This also
            // shows that the run did not empty the file that holds its own output.
            if (c.output_to_temp) result.output = folder.Read(mode->Temp());
            std::string message = c.named == "library"
                                      ? mode->not_a_library + Mode::Shown(mode->Library()) + "\r\n"
                                      : c.message;
            // The "bad library" message holds no {}, so it passes through unchanged.
            const size_t at = message.find("{}");
            if (at != std::string::npos)
                message.replace(at, 2,
                                Mode::Shown(c.named == "design"     ? mode->Design()
                                            : c.named == "stand-in" ? mode->StandIn()
                                                                    : mode->Temp()));
            EXPECT_EQ(result.status, 1) << mode->option << " " << c.what;
            EXPECT_EQ(Tail(result.output, message.size()), message)
                << mode->option << " " << c.what << "\n"
                << result.output;
            EXPECT_EQ(folder.Read(mode->Library()), library) << mode->option << " " << c.what;
            // In the case where a folder has the design's name there is no regular file to read,
            // and the file kept inside it is checked instead.
            if (fs::is_regular_file(folder.File(mode->Design())))
                EXPECT_EQ(folder.Read(mode->Design()), kEarlier) << mode->option << " " << c.what;
            else
                EXPECT_EQ(folder.Read(mode->Design() + "/keep"), kEarlier) << c.what;
            EXPECT_EQ(fs::exists(folder.File(mode->Temp())), c.temp_kept)
                << mode->option << " " << c.what;
            EXPECT_EQ(fs::exists(folder.File(mode->StandIn())), c.stand_in_kept)
                << mode->option << " " << c.what;
        }
    }
}

// Stands in for a running program with a HeldFile, so the clash happens every time and does not
// depend on timing.
TEST(RunFaults, ASecondRunOnTheSameDesignIsRefused) {
    for (const Mode* mode : {&kBoard, &kSchematic}) {
        TempFolder folder;
        Prepare(folder, *mode);
        {
            // The run that holds the design is writing its stand-in.
            HeldFile held(folder.File(mode->Temp()));
            folder.Write(mode->StandIn(), "being written");
            ProgramResult result = RunKitsplay(folder.path(), {mode->option, "/P", "LIB"});
            EXPECT_EQ(result.status, 1) << mode->option;
            const std::string refusal = "Cannot create " + Mode::Shown(mode->Temp()) + ".\r\n";
            EXPECT_EQ(Tail(result.output, refusal.size()), refusal) << mode->option;
            EXPECT_EQ(folder.Read(mode->Design()), kEarlier) << mode->option;
            EXPECT_EQ(folder.Read(mode->StandIn()), "being written") << mode->option;
        }
        // Once the other run has ended its leftover is taken up.
        EXPECT_EQ(RunKitsplay(folder.path(), {mode->option, "/P", "LIB"}).status, 0);
        // Comparing with the design from a clean folder shows that nothing of the leftover files
        // got into the result.
        EXPECT_EQ(folder.Read(mode->Design()), CompleteDesign(*mode)) << mode->option;
        EXPECT_FALSE(fs::exists(folder.File(mode->Temp()))) << mode->option;
        EXPECT_FALSE(fs::exists(folder.File(mode->StandIn()))) << mode->option;
    }
}

#ifndef _WIN32

// Each run either makes the whole design of its own library or is refused
// and changes nothing; the design is never a mix.
TEST(RunFaults, TwoRunsAtOnceNeverMix) {
    // The shape names and the extra attr line make the two designs differ all the way through, so
    // a mix would equal neither of them.
    std::string description_a, description_b;
    for (int i = 0; i < 1499; ++i) {
        const std::string body = "\nheader h\nheader h\nheader h\noutline 0 0 400 300\n"
                                 "pad 0 1 ff 100 100 1\npad 0 1 ff 200 100 2\n";
        description_a += "shape A" + std::to_string(i) + body;
        description_b += "shape B" + std::to_string(i) + body + "attr VALUE=?\n";
    }
    TempFolder folder;
    // The libraries differ only in extension, so both runs make PARTS/LIB.ddf and compete for it.
    folder.Write("PARTS/LIB.L55", BoardLibraryBytes(description_a));
    folder.Write("PARTS/LIB.L56", BoardLibraryBytes(description_b));
    std::string design_of[2];
    const std::string library_arg[2] = {"PARTS\\LIB.L55", "PARTS\\LIB.L56"};
    for (int k = 0; k < 2; ++k) {
        // Each library is first run alone to get the design that the competing runs are measured
        // against.
        ASSERT_EQ(RunKitsplay(folder.path(), {"/B", "/P", library_arg[k]}).status, 0);
        design_of[k] = folder.Read("PARTS/LIB.ddf");
    }
    // A run on a link to the design is a run on the design.
    folder.Write("LINKED/LIB.L55", BoardLibraryBytes(description_a));
    fs::create_symlink("../PARTS/LIB.ddf", folder.File("LINKED/LIB.ddf"));
    for (int round = 0; round < 32; ++round) {
        folder.Write("PARTS/LIB.ddf", kEarlier);
        // The library that starts first alternates between rounds, so neither has the head start
        // throughout.
        const int k = round % 2;
        // In rounds 2, 6, 10 and so on the first run goes through LINKED. There k is 0, and the
        // linked folder's library has the same contents as library 0, so design_of[0] is still the
        // right result.
        const std::string first_arg = round % 4 < 2 || k == 1 ? library_arg[k] : "LINKED\\LIB.L55";
        // Both programs are started before either is waited for, so that they can overlap.
        RunningKitsplay first(folder.path(), {"/B", "/P", first_arg});
        RunningKitsplay second(folder.path(), {"/B", "/P", library_arg[1 - k]});
        const ProgramResult result[2] = {first.Wait(), second.Wait()};
        const std::string* own[2] = {&design_of[k], &design_of[1 - k]};
        // The refusal names the temporary file by the folder the run was given. For
        // "LINKED\LIB.L55" the part before the backslash gives "LINKED\LIB.D$$", although the
        // design itself lies in PARTS.
        const std::string refusal[2] = {
            "Cannot create " + Shown(first_arg.substr(0, first_arg.find('\\')) + "\\LIB.D$$") +
                ".\r\n",
            "Cannot create " + Shown("PARTS\\LIB.D$$") + ".\r\n"};
        std::vector<const std::string*> possible;
        for (int run = 0; run < 2; ++run) {
            if (result[run].status == 0) {
                possible.push_back(own[run]);
            } else {
                EXPECT_EQ(result[run].status, 1) << round;
                EXPECT_EQ(Tail(result[run].output, refusal[run].size()), refusal[run]) << round;
            }
        }
        // When both succeeded, one ran after the other and its design stands.
        const std::string design = folder.Read("PARTS/LIB.ddf");
        // If both runs were refused the list is empty and any_of is false, so this also demands
        // that at least one run succeeds.
        EXPECT_TRUE(std::any_of(possible.begin(), possible.end(),
                                [&](const std::string* whole) { return design == *whole; }))
            << round << " " << first_arg;
        // The new design must go to the file behind the link and not replace the link.
        EXPECT_TRUE(fs::is_symlink(folder.File("LINKED/LIB.ddf"))) << round;
        for (const char* left :
             {"PARTS/LIB.D$$", "PARTS/LIB.DD$", "LINKED/LIB.D$$", "LINKED/LIB.DD$"})
            EXPECT_FALSE(fs::exists(folder.File(left))) << round << " " << left;
    }
}

// Faults in the middle of a run, with the program started in the background.
TEST(RunFaults, FaultsInTheMiddleOfARun) {
    struct Case {
        const char* what;
        int signal;                       // sent once the run says what it creates; 0 none
        bool close_output;                // instead of a signal
        // Set from the start of the program, unlike the signal and the closed output, which come
        // once the run has named its design.
        std::vector<ProgramLimit> limits; // for the whole run
        int status;
        std::string output_end; // empty: any
    } cases[] = {
        {"Ctrl-C", SIGINT, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"a request to end", SIGTERM, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"the terminal hangs up", SIGHUP, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"the quit key", SIGQUIT, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"an alarm", SIGALRM, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"the user's first signal", SIGUSR1, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"the user's second signal", SIGUSR2, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"the CPU time limit", SIGXCPU, false, {}, 1, "\r\nInterrupted.\r\n"},
        {"standard output closed", 0, true, {}, 255, ""},
        {"a file-size limit", 0, false, {{RLIMIT_FSIZE, 64 * 1024}}, 1, ""},
    };
    for (const Mode* mode : {&kBoard, &kSchematic}) {
        for (const Case& c : cases) {
            TempFolder folder;
            Prepare(folder, *mode);
            const std::string library = folder.Read(mode->Library());
            // A closed output shows at the run's next message. The page is then
            // too small for the parts, so that one more comes after the
            // definitions ("Board full after ..."), however fast the reading.
            std::vector<std::string> args{mode->option, "/P"};
            // The options are added for this case alone, so the other cases run with the default
            // page size.
            if (c.close_output) args.insert(args.end(), {"/X:2000", "/Y:2000"});
            args.push_back("LIB");
            RunningKitsplay run(folder.path(), args, c.limits);
            if (c.signal != 0 || c.close_output) {
                // Waiting for the line that names the design puts the fault after the start-up
                // checks. If the line never comes, the test stops here.
                ASSERT_TRUE(run.ReadUntil(" " + Mode::Shown(mode->Design()) + "\r\n"));
                if (c.close_output)
                    run.CloseOutput();
                else
                    run.Signal(c.signal);
            }
            ProgramResult result = run.Wait();
            EXPECT_EQ(result.status, c.status) << mode->option << " " << c.what;
            if (!c.output_end.empty()) {
                EXPECT_EQ(Tail(result.output, c.output_end.size()), c.output_end)
                    << mode->option << " " << c.what;
            }
            if (!c.limits.empty()) {
                // Passing RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. The status
                // 1 and a message therefore ask the program to take it as an ordinary failed
                // write. The two modes word that message differently.
                EXPECT_NE(
                    result.output.find(mode->option[1] == 'B' ? "Error writing " : "Cannot write "),
                    std::string::npos)
                    << result.output;
            }
            EXPECT_EQ(folder.Read(mode->Library()), library) << mode->option << " " << c.what;
            EXPECT_EQ(folder.Read(mode->Design()), kEarlier) << mode->option << " " << c.what;
            EXPECT_FALSE(fs::exists(folder.File(mode->Temp()))) << mode->option << " " << c.what;
            EXPECT_FALSE(fs::exists(folder.File(mode->StandIn()))) << mode->option << " " << c.what;
        }
    }
}

// The new design takes the earlier one's place as the user set it up: its
// access rights, and the file a symbolic link points to.
TEST(RunFaults, TheNewDesignTakesTheEarliersPlace) {
    TempFolder folder;
    folder.Write(kBoard.Library(), LargeLibrary(kBoard));
    folder.Write("KEEP/REAL.ddf", kEarlier);
    // The design folder is made by hand because it holds nothing but the link.
    fs::create_directory(folder.File("PCBS"));
    fs::create_symlink("../KEEP/REAL.ddf", folder.File(kBoard.Design()));
    // Read and write for the owner and read for the group, 0640, is not what a file made with the
    // common umask of 022 gets, which would be 0644. The rights checked below therefore have to be
    // carried over.
    fs::permissions(folder.File("KEEP/REAL.ddf"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(RunKitsplay(folder.path(), {"/B", "/P", "LIB"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(folder.File(kBoard.Design())));
    EXPECT_EQ(folder.Read("KEEP/REAL.ddf"), CompleteDesign(kBoard));
    EXPECT_EQ(fs::status(folder.File("KEEP/REAL.ddf")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const char* left : {"PCBS/LIB.D$$", "PCBS/LIB.DD$", "KEEP/LIB.DD$", "KEEP/REAL.DD$"})
        EXPECT_FALSE(fs::exists(folder.File(left))) << left;

    // A link to a design not made yet is followed too, and one into a
    // folder that does not exist is refused; the link stays either way.
    fs::remove(folder.File("KEEP/REAL.ddf"));
    // The link now points to a missing file in a folder that exists, so the run has to make
    // REAL.ddf there.
    EXPECT_EQ(RunKitsplay(folder.path(), {"/B", "/P", "LIB"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(folder.File(kBoard.Design())));
    EXPECT_EQ(folder.Read("KEEP/REAL.ddf"), CompleteDesign(kBoard));
    fs::remove(folder.File(kBoard.Design()));
    // Here the folder is missing as well, so there is no place for the new design.
    fs::create_symlink("../GONE/REAL.ddf", folder.File(kBoard.Design()));
    ProgramResult result = RunKitsplay(folder.path(), {"/B", "/P", "LIB"});
    EXPECT_EQ(result.status, 1);
    // The message names the link, which is the design as the user knows it, and not the file it
    // points to.
    const std::string refusal = "Cannot create " + Shown("PCBS\\LIB.ddf") + ".\r\n";
    EXPECT_EQ(Tail(result.output, refusal.size()), refusal) << result.output;
    EXPECT_TRUE(fs::is_symlink(folder.File(kBoard.Design())));
    for (const char* left : {"PCBS/LIB.D$$", "PCBS/LIB.DD$", "KEEP/REAL.D$$", "KEEP/REAL.DD$"})
        EXPECT_FALSE(fs::exists(folder.File(left))) << left;
}

TEST(RunFaults, AKilledRunLeavesAtMostTemporaryFiles) {
    TempFolder folder;
    Prepare(folder, kBoard);
    {
        RunningKitsplay run(folder.path(), {"/B", "/P", "LIB"});
        ASSERT_TRUE(run.ReadUntil("Creating ddf-file"));
        // SIGKILL cannot be caught, so the program gets no chance to remove its files, unlike with
        // the signals in the test above.
        run.Signal(SIGKILL);
        // A death by signal is reported as 128 plus its number, here 128 + 9 = 137.
        EXPECT_EQ(run.Wait().status, 128 + SIGKILL);
    }
    // The earlier design has to be whole at any moment the run may be killed, which rules out
    // writing the new one in place.
    EXPECT_EQ(folder.Read(kBoard.Design()), kEarlier);
    // The next run takes up what was left.
    EXPECT_EQ(RunKitsplay(folder.path(), {"/B", "/P", "LIB"}).status, 0);
    EXPECT_EQ(folder.Read(kBoard.Design()), CompleteDesign(kBoard));
    EXPECT_FALSE(fs::exists(folder.File(kBoard.Temp())));
    EXPECT_FALSE(fs::exists(folder.File(kBoard.StandIn())));
}

TEST(RunFaults, TheDesignFolderRemovedInTheMiddle) {
    TempFolder folder;
    Prepare(folder, kBoard);
    RunningKitsplay run(folder.path(), {"/B", "/P", "LIB"});
    ASSERT_TRUE(run.ReadUntil("Creating ddf-file"));
    // The run is stopped while the folder is removed, so that it does not add files to a folder
    // that is being emptied.
    run.Signal(SIGSTOP);
    fs::remove_all(folder.File(kBoard.design_dir));
    run.Signal(SIGCONT);
    ProgramResult result = run.Wait();
    EXPECT_EQ(result.status, 1);
    // Either message is accepted, because how far the run had got when it was stopped varies with
    // the timing.
    EXPECT_TRUE(result.output.find("Error writing " + Shown("PCBS\\LIB.ddf") + "\r\n") !=
                    std::string::npos ||
                result.output.find("Cannot create " + Shown("PCBS\\LIB.ddf") + ".\r\n") !=
                    std::string::npos)
        << result.output;
    // The run must not make the folder anew in order to save its design.
    EXPECT_FALSE(fs::exists(folder.File(kBoard.design_dir)));
}

// Address space limits from "too small to start" upwards: once the program
// starts, an allocation that fails ends it with the memory failure's status,
// never an abort, and the earlier design stays.
TEST(RunFaults, MemoryThatRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves a huge range of addresses for its own records, so a program built
    // with it could not start under these limits.
    GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
#else
    // The status that counts here as "the program did not start", as opposed to running and then
    // failing.
    constexpr int kNotStarted = 127;
    for (const Mode* mode : {&kBoard, &kSchematic}) {
        TempFolder folder;
        // The smallest libraries serve here, since the program is run a great many times.
        folder.Write(mode->Library(), mode->option[1] == 'B'
                                          ? BoardLibraryBytes(WholeShapeDescription("A"))
                                          : BuildSchematicLibrary({}));
        // The earlier design is written before each run, so that every limit is tried from the
        // same state.
        auto run = [&](rlim_t limit) {
            folder.Write(mode->Design(), kEarlier);
            return RunningKitsplay(folder.path(), {mode->option, "/P", "LIB"}, {{RLIMIT_AS, limit}})
                .Wait();
        };
        // The smallest limit at which the program starts, to 4 KB.
        rlim_t low = 4096, high = rlim_t{1} << 30;
        // The search needs an upper end at which the program starts; without one it would close in
        // on a meaningless limit.
        ASSERT_NE(run(high).status, kNotStarted);
        // Throughout, high is a limit at which the program started, and low is taken to be too
        // small. Each round halves the gap: from 1 GB down to 4 KB is a factor of 2 to the 18th,
        // so about 18 runs.
        while (high - low > 4096) {
            const rlim_t middle = low + (high - low) / 2;
            (run(middle).status == kNotStarted ? low : high) = middle;
        }
        bool ran_out = false;
        // Climbs in steps of 4 KB from the smallest start, so that each run can get a little
        // further before an allocation fails.
        for (rlim_t limit = high;; limit += 4096) {
            // Gives up 64 MB above the starting point, after 16,384 steps, so that a program that
            // never succeeds fails the test instead of looping for ever.
            ASSERT_LT(limit, high + (64u << 20)) << mode->option << ": never succeeded";
            ProgramResult result = run(limit);
            // A limit just above the one found may still fail to start the program, so this is
            // passed over and not counted as an error.
            if (result.status == kNotStarted) continue;
            // The first success ends the climb, since the failures of interest lie below it.
            if (result.status == 0) break;
            ran_out = true;
            EXPECT_EQ(result.status, 255) << mode->option << " at " << limit << "\n"
                                          << result.output;
            EXPECT_EQ(folder.Read(mode->Design()), kEarlier) << mode->option << " at " << limit;
            EXPECT_FALSE(fs::exists(folder.File(mode->Temp()))) << mode->option << " at " << limit;
            EXPECT_FALSE(fs::exists(folder.File(mode->StandIn())))
                << mode->option << " at " << limit;
        }
        // Without this the test would pass even if the first limit that let the program start were
        // also enough to finish.
        EXPECT_TRUE(ran_out) << mode->option << ": no limit let it start and then run out";
    }
#endif
}

// Unmounts on every way out of the test, a failed check included. It must be made only after a
// mount that succeeded, or it would act on a path that is not its own mount.
struct Mounted {
    std::string path;
    ~Mounted() { umount(path.c_str()); }
};

// A small file system that fills up during the run.
TEST(RunFaults, AFullDiskKeepsTheEarlierDesign) {
    if (geteuid() != 0) GTEST_SKIP() << "a full file system needs a tmpfs mount, which needs root";
    for (const Mode* mode : {&kBoard, &kSchematic}) {
        TempFolder folder;
        // The library lies outside the small file system, so only the design folder can run out of
        // space.
        folder.Write(mode->Library(), LargeLibrary(*mode));
        const std::string design_dir = folder.File(mode->design_dir);
        fs::create_directory(design_dir);
        // The 256 KB have room for the short earlier design but not for the new one made from the
        // large library.
        if (mount("tmpfs", design_dir.c_str(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "no tmpfs mount here: " << std::strerror(errno);
        // Declared after the folder and so destroyed before it: the mount is gone by the time the
        // folder's own destructor runs.
        Mounted mounted{design_dir};
        // Written after the mount, because a file put there earlier would be hidden beneath it.
        folder.Write(mode->Design(), kEarlier);
        ProgramResult result = RunKitsplay(folder.path(), {mode->option, "/P", "LIB"});
        EXPECT_EQ(result.status, 1) << mode->option;
        // The expected text stops at "LIB.", so the message may name the design or one of the
        // files beside it.
        EXPECT_NE(result.output.find(mode->option[1] == 'B' ? "Error writing " + Shown("PCBS\\LIB.")
                                                            : "Cannot write " + Shown("SCH\\LIB.")),
                  std::string::npos)
            << result.output;
        EXPECT_EQ(folder.Read(mode->Design()), kEarlier) << mode->option;
        EXPECT_FALSE(fs::exists(folder.File(mode->Temp()))) << mode->option;
        EXPECT_FALSE(fs::exists(folder.File(mode->StandIn()))) << mode->option;
    }
}

#else

// The earlier design looked at from elsewhere, as by a run starting on it,
// holds up the run that replaces it only for as long as the look lasts.
TEST(RunFaults, ALookAtTheDesignDoesNotFailTheRunReplacingIt) {
    TempFolder folder;
    Prepare(folder, kBoard);
    // Fetched before the handle is opened, since the first call may itself run the program.
    const std::string& complete = CompleteDesign(kBoard);
    // Access 0 reads and writes nothing, and all three share modes let others read, write and
    // delete. The open handle can still hold up the replacing of the file.
    HANDLE look = CreateFileA(folder.File(kBoard.Design()).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(look, INVALID_HANDLE_VALUE);
    ProgramResult result;
    // Set by the thread after it has stored the result. The loop below reads only this flag; the
    // result itself is read after join.
    std::atomic<bool> ended{false};
    std::thread run([&] {
        result = RunKitsplay(folder.path(), {"/B", "/P", "LIB"});
        ended = true;
    });
    // Let go once the whole design is written under its stand-in name.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code no_file;
    while (fs::file_size(folder.File(kBoard.StandIn()), no_file) != complete.size() && !ended &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Must come before join: the run may be waiting for this handle to close before it can put its
    // design in place.
    CloseHandle(look);
    run.join();
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(folder.Read(kBoard.Design()), complete);
    EXPECT_FALSE(fs::exists(folder.File(kBoard.Temp())));
    EXPECT_FALSE(fs::exists(folder.File(kBoard.StandIn())));
}

#endif

} // namespace
