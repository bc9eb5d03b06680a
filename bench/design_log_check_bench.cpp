// Times the shell's whole Design Manager pass over a long log on disk: the
// exclusive open, the read, the rules and taking the paths over, as the
// main window's tick runs it every second until the log is deleted.
//   design_log_check_bench [lines] [limit ms]

#include "long_design_log.h"

#include <windows.h>

#include <cstdlib>
#include <fstream>

#include "common/shell_window.h"
#include "common/suite_settings.h"
#include "designmgr/design_manager_page.h"
#include "projects/project_data.h"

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

} // namespace

int main(int argc, char** argv) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const double limitMs = argc > 2 ? std::atof(argv[2]) : 20.0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    SuiteSettings settings;
    settings.designManagerActive = true;
    settings.logFile = std::string(temp) + "design_log_check_bench.txt";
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
