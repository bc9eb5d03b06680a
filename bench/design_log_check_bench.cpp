// Times the shell's whole Design Manager pass over a long log on disk: the
// exclusive open, the read, the rules and taking the paths over, as the
// main window's tick runs it every second until the log is deleted.
//   design_log_check_bench [lines] [limit ms]
//   design_log_check_bench huge [limit ms]
// The second form times the pass over a sparse read-only log of 64 GB,
// which the shell neither reads nor can delete.

#include "long_design_log.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "designmgr/design_manager_page.h"
#include "projects/project_data.h"
#include "sparse_file.h"

namespace {

// A main window that is never shown: the pass finds nothing to warn about.
class QuietWindow : public ShellWindow {
  public:
    HWND Owner() const override { return nullptr; }
    void UpdateTitle() override {}
    bool SelectPage(int) override { return true; }
    int CurrentPage() const override { return kProjectsPage; }
    void FocusTabs() override {}
    void BringToFront() override {}
    void WriteSuiteProfile() override {}
    void DeleteDesignLog() override {}
    void BeginProgramWait() override {}
    void EndProgramWait() override {}
};

// A sparse, read-only log of 64 GB.
bool WriteHugeLog(const std::string& path) {
    return WriteSparseFile(path, uint64_t{64} << 30) &&
           SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

int TimeHugeLog(const std::string& path, double limitMs) {
    SuiteSettings settings;
    settings.designManagerActive = true;
    settings.logFile = path;
    bool written = WriteHugeLog(path);
    ProjectData project;
    QuietWindow window;
    CDesignManager page(settings, project, window);
    const double ms = BestOfMs([&] { page.OnTick(false); });
    written = written && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
    std::printf("%-24s %10s %10s %7s\n", "log", "pass ms", "limit ms", "ratio");
    std::printf("%-24s %10.3f %10.2f %7.2f%s\n", "64 GB, read-only, sparse", ms, limitMs,
                ms / limitMs, written ? "" : " (the log did not work as meant)");
    return written && ms <= limitMs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "design_log_check_bench.txt";
    const bool huge = argc > 1 && std::string(argv[1]) == "huge";
    const int lines = argc > 1 && !huge ? std::atoi(argv[1]) : 12000;
    const double limitMs = argc > 2 ? std::atof(argv[2]) : 5.0;
    if (huge) return TimeHugeLog(path, limitMs);
    SuiteSettings settings;
    settings.designManagerActive = true;
    settings.logFile = path;
    const std::string log = LongDesignLog(lines);
    std::ofstream(settings.logFile, std::ios::binary | std::ios::trunc) << log;

    ProjectData project;
    QuietWindow window;
    CDesignManager page(settings, project, window);
    const double ms = BestOfMs([&] { page.OnTick(false); });
    const bool kept = project.modified && !project.schematicDesign.empty() &&
                      GetFileAttributesA(settings.logFile.c_str()) != INVALID_FILE_ATTRIBUTES;
    DeleteFileA(settings.logFile.c_str());
    return ReportAgainstLimit(lines, log.size(), ms, limitMs, kept);
}
