// A short tour of the shell for the demo: prepares a machine with the
// stand-in suite and the sample project, starts Vantrel.exe from beside
// itself and drives it from outside as a user would. At each step it asks
// the script that runs it (tests/tour/tour.sh) for a screenshot by writing
//   SHOT <name> <width>x<height>+<x>+<y>
// to standard output and waiting for a line on standard input. A step whose
// window does not appear in time ends the tour with status 1.
//
//   shell_tour             the tour
//   shell_tour --prepare   only the machine, for trying the shell by hand,
//                          with the sample project as the last one opened

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/suite_programs.h"
#include "projects_gui_support.h"
#include "resource_ids.h"
#include "shell_process.h"
#include "suite_machine.h"
#include "wait_until.h"
#include "window_probe.h"

namespace {

using namespace rig;

constexpr char kSampleProject[] = "C:\\TessaronRig\\Projects\\Sample.tsp";
constexpr char kSampleBoard[] = "C:\\TessaronRig\\Boards\\SAMPLE.DDF";
constexpr char kSampleLibrary[] = "C:\\TessaronRig\\Libraries\\SAMPLE.l55";
constexpr char kCheckWarning[] = "Your board design is not checked or still contains errors. "
                                 "Please run the Connectivity Check!";

struct TourFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const std::string& what) {
    if (!condition) throw TourFailure(what);
}

template <class Condition> void RequireWithin(Condition condition, const std::string& what) {
    Require(WaitUntil(condition, kStartDeadline),
            what + " (waited " + std::to_string(kStartDeadline.count() / 1000) + " s)");
}

// The mail client stand-in with a window becomes the machine's default mail
// client, to which the system's mail library hands the shell's support
// mail. Wine's own default hands the message, without its attachments, to
// the desktop's mail program as a mailto: link and reports it sent whether
// or not a mail program opened; where none is set up nothing shows at all.
void RegisterStandInMailClient() {
    constexpr char kMailClients[] = "Software\\Clients\\Mail";
    constexpr char kName[] = "Mail client (stand-in)";
    char library[MAX_PATH] = {};
    const std::string relative = StandInFolder() + "mailclient.dll";
    Require(GetFullPathNameA(relative.c_str(), MAX_PATH, library, nullptr) > 0 &&
                ReadFileBytes(library).has_value(),
            "the mail client stand-in " + relative);
    const auto set = [](HKEY root, const std::string& key, const char* name,
                        const std::string& value) {
        Require(RegSetKeyValueA(root, key.c_str(), name, REG_SZ, value.c_str(),
                                static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS,
                "the mail client's registry key " + key);
    };
    set(HKEY_LOCAL_MACHINE, kMailClients, nullptr, kName);
    set(HKEY_LOCAL_MACHINE, std::string(kMailClients) + "\\" + kName, "DLLPath", library);
    set(HKEY_CURRENT_USER, kMailClients, nullptr, kName);
}

// The suite the sample project lives in: the rig's machine with the shell's
// sample tips and the Design Manager switched on, as the suite's programs
// expect, and the mail client stand-in. tour.sh has put the sample project
// and its designs in place.
void PrepareTourMachine() {
    const auto tips = ReadFileBytes(TestProgramFolder() + "Tipofday.txt");
    Require(tips.has_value(), "Tipofday.txt beside the shell");
    rig::PrepareMachine(*tips);
    SetDesignManagerActive(true);
    DeleteFileA((std::string(kSuiteFolder) + "\\dmlog.txt").c_str());
    Require(ReadFileBytes(kSampleProject).has_value(), std::string(kSampleProject) + " in place");
    RegisterStandInMailClient();
}

// The text editor's window with the library listing lib.txt, or nullptr.
HWND ListingWindow() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) {
            if (IsWindowVisible(window) && WindowText(window).rfind("lib", 0) == 0) {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The window and every visible window inside it have handled their
// paint messages: none has a part left to paint.
bool Painted(HWND window) {
    if (!Settle(window)) return false;
    std::vector<HWND> windows{window};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (const HWND each : windows)
        if (IsWindowVisible(each) && GetUpdateRect(each, nullptr, FALSE)) return false;
    return true;
}

RECT Union(HWND a, HWND b) {
    RECT first{}, second{}, both{};
    GetWindowRect(a, &first);
    if (b == nullptr) return first;
    GetWindowRect(b, &second);
    UnionRect(&both, &first, &second);
    return both;
}

class Tour {
  public:
    // On a failure the screen as it was goes into the last screenshot.
    void Run() {
        try {
            Steps();
        } catch (const TourFailure&) {
            Shot("failed", GetDesktopWindow());
            throw;
        }
    }

  private:
    void Steps() {
        Require(shell_.Start(), "Vantrel.exe starts");
        main_ = shell_.WaitForMainWindow();
        Require(main_ != nullptr, "the main window appears");
        const HWND tip = shell_.WaitForDialog("Tip of the Day");
        Require(tip != nullptr, "the Tip of the Day appears");
        Shot("tip-of-the-day", tip);
        ClickButton(tip, IDOK);
        RequireWithin([&] { return !IsWindow(tip) || !IsWindowVisible(tip); },
                      "the Tip of the Day closes");

        OpenSampleProject();
        Shot("projects-page");
        ShowPage(1, "design-manager-page");
        // The E-mail page offers the project's designs from its next tick on.
        ShowPage(2, "");
        RequireWithin([&] { return IsWindowEnabled(FindControl(main_, IDC_INCLUDE_BOARD)); },
                      "the E-mail page offers the board design");
        Shot("email-page");
        SendSupportQuestion();
        ShowPage(0, "");
        StartSchematicEditor();
        CompileAndListLibrary();
        DesignManagerWarning();

        PostCommand(main_, kAboutCommand);
        const HWND about = shell_.WaitForDialog("About Vantrel for Windows");
        Require(about != nullptr, "the about box appears");
        Shot("about-box", about);
        ClickButton(about, IDOK);
        RequireWithin([&] { return !IsWindow(about) || !IsWindowVisible(about); },
                      "the about box closes");

        PostCommand(main_, kExitCommand);
        Require(shell_.WaitForExit(), "the shell ends on File > Exit");
    }

    void OpenSampleProject() {
        Require(MakeForeground(main_), "the main window comes to the front");
        PostCommand(main_, kOpenProjectCommand);
        const HWND dialog = shell_.WaitForDialog("Open project file");
        Require(dialog != nullptr, "the Open dialog appears");
        Shot("open-project", dialog);
        ChooseFileInDialog(dialog, kSampleProject);
        // The dialog makes the project folder the current one: the title
        // shows the name alone.
        RequireWithin([&] { return WindowText(main_) == "Vantrel - [Sample.tsp]"; },
                      "the sample project opens (title \"Vantrel - [Sample.tsp]\")");
    }

    // The tool button starts the schematic editor (its stand-in) on the
    // project's sheet.
    void StartSchematicEditor() {
        ClickButton(main_, IDC_START_SCHEMATIC_EDITOR);
        HWND editor = nullptr;
        RequireWithin(
            [&] {
                editor = FindWindowA(kSchematicEditor.windowClass, nullptr);
                return editor != nullptr && IsWindowVisible(editor);
            },
            "the schematic editor (stand-in) starts");
        Shot("schematic-editor", editor);
        PostMessageA(editor, WM_CLOSE, 0, 0);
        RequireWithin([&] { return FindWindowA(kSchematicEditor.windowClass, nullptr) == nullptr; },
                      "the schematic editor closes");
    }

    // Tools > Library > Compile makes a board library of the decompiled
    // design; Tools > Library > List shows its listing in the text editor.
    void CompileAndListLibrary() {
        DeleteFileA(kSampleLibrary);
        PostCommand(main_, ID_LIBRARY_COMPILE);
        const HWND sources = shell_.WaitForDialog("Source design file");
        Require(sources != nullptr, "the compile's \"Source design file\" dialog appears");
        ChooseFileInDialog(sources, kSampleBoard);
        const HWND destination = shell_.WaitForDialog("Destination library name");
        Require(destination != nullptr,
                "the compile's \"Destination library name\" dialog appears");
        Shot("compile-destination", destination);
        ChooseFileInDialog(destination, kSampleLibrary);
        RequireWithin(
            [&] {
                const auto library = ReadFileBytes(kSampleLibrary);
                return library && !library->empty() && IsWindowEnabled(main_);
            },
            std::string("the compiler (stand-in) writes ") + kSampleLibrary);

        PostCommand(main_, ID_LIBRARY_LIST);
        const HWND choice = shell_.WaitForDialog("Destination library name");
        Require(choice != nullptr, "the list's library dialog appears");
        ChooseFileInDialog(choice, kSampleLibrary);
        HWND listing = nullptr;
        RequireWithin([&] { return (listing = ListingWindow()) != nullptr; },
                      "the text editor shows the listing lib.txt");
        Settle(listing);
        Shot("library-listing", listing);
        PostMessageA(listing, WM_CLOSE, 0, 0);
        RequireWithin([&] { return ListingWindow() == nullptr; }, "the text editor closes");
        RequireWithin([&] { return IsWindowEnabled(main_) != FALSE; },
                      "the shell takes input again after the listing");
    }

    // A program of the suite logs a connectivity check that found errors:
    // the shell comes to the front on the Design Manager page with a warning.
    void DesignManagerWarning() {
        const std::string writer =
            "\"" + TestProgramFolder() + "..\\standins\\dmwriter.exe\" 12 " + kSampleBoard;
        Require(RunAndWait(writer) == 0, "dmwriter.exe appends event 12 to the Design Manager log");
        RequireWithin(
            [&] {
                return SelectedTab(main_) == 1 && PageText(main_, IDC_RESULTS) == kCheckWarning;
            },
            "the Design Manager warning \"" + std::string(kCheckWarning) + "\"");
        Shot("design-manager-warning");
        ShowPage(0, "");
    }

    // A question with the board design goes to the mail client (the stand-in),
    // whose compose window shows it; OK there sends it.
    void SendSupportQuestion() {
        const HWND page = GetParent(FindControl(main_, IDC_SEND_MAIL));
        TypeInto(FindControl(main_, IDC_COMMENT), "Plexor reports an open net on SAMPLE.DDF.");
        ClickButton(page, IDC_INCLUDE_BOARD);
        RequireWithin([&] { return IsDlgButtonChecked(page, IDC_INCLUDE_BOARD) == BST_CHECKED; },
                      "the board design box is ticked");
        ClickButton(page, IDC_SEND_MAIL);
        const HWND mail = shell_.WaitForDialog("New message - mail client (stand-in)");
        Require(mail != nullptr, "the mail client (stand-in) shows the message");
        Shot("support-mail", mail);
        PostCommand(mail, IDOK);
        RequireWithin([&] { return !IsWindow(mail); }, "the mail client sends the message");
    }

    // Ctrl+Tab to the page, as the user switches pages.
    void ShowPage(int page, const std::string& shot) {
        for (int presses = 0; SelectedTab(main_) != page && presses < 3; ++presses) {
            Require(MakeForeground(main_), "the main window comes to the front");
            const int before = SelectedTab(main_);
            PressKeys({VK_CONTROL, VK_TAB});
            RequireWithin([&] { return SelectedTab(main_) != before; },
                          "Ctrl+Tab moves to the next page");
        }
        Require(SelectedTab(main_) == page, "page " + std::to_string(page) + " is shown");
        Settle(main_);
        if (!shot.empty()) Shot(shot);
    }

    // Asks tour.sh for a picture of the main window and `other` together,
    // once both have painted.
    void Shot(const std::string& name, HWND other = nullptr) {
        for (const HWND window : {main_, other})
            if (window != nullptr)
                RequireWithin([&] { return Painted(window); },
                              "the window \"" + WindowText(window) + "\" paints");
        const RECT area = main_ ? Union(main_, other) : Union(other, nullptr);
        ++shots_;
        char line[160];
        std::snprintf(line, sizeof line, "SHOT %02d-%s %ldx%ld+%ld+%ld\n", shots_, name.c_str(),
                      area.right - area.left, area.bottom - area.top, area.left, area.top);
        std::fputs(line, stdout);
        std::fflush(stdout);
        char reply[16];
        Require(std::fgets(reply, sizeof reply, stdin) != nullptr, "tour.sh takes the screenshot");
    }

    ShellProcess shell_;
    HWND main_ = nullptr;
    int shots_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    try {
        PrepareTourMachine();
        if (argc > 1 && std::string(argv[1]) == "--prepare") {
            // By hand the shell starts on the sample project.
            SetRegistryString(kShellSettingKey, "LastFile", kSampleProject);
            return 0;
        }
        Tour().Run();
        return 0;
    } catch (const TourFailure& failure) {
        std::fprintf(stderr, "shell tour FAILED: %s did not happen\n", failure.what());
        return 1;
    }
}
