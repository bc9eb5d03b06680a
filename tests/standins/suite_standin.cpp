// Stand-in for the suite's editors and library manager, for tests and demos.
// Started as Qlwin32.exe, pxwin.exe or QlShelf.exe it registers the window
// class the shell looks for, appends the command line it received to
// <its own folder>\<its name>.log and shows a window until it is closed.

#include "common/suite_programs.h"

#include <windows.h>

#include <string>

namespace {

// The class the shell relies on for the program started as `fileName`, or a
// class of the stand-in's own when the shell relies on none.
const char* WindowClassFor(const std::string& fileName) {
    for (const SuiteProgram* program : {&kSchematicEditor, &kBoardEditor, &kLibraryManager}) {
        if (lstrcmpiA(fileName.c_str(), program->fileName) == 0 && program->windowClass)
            return program->windowClass;
    }
    return "TessaronStandIn";
}

void AppendRecord(const std::string& path, const std::string& line) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    char modulePath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, modulePath, MAX_PATH);
    const std::string path = modulePath;
    const auto slash = path.find_last_of("\\/");
    const std::string folder = path.substr(0, slash + 1);
    const std::string fileName = path.substr(slash + 1);
    const std::string baseName = fileName.substr(0, fileName.rfind('.'));

    AppendRecord(folder + baseName + ".log", std::string(GetCommandLineA()) + "\r\n");

    const char* className = WindowClassFor(fileName);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassA(&windowClass)) return 1;

    const std::string title = baseName + " stand-in";
    const HWND window = CreateWindowA(className, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                      CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
