#include "standin_record.h"

#include <windows.h>

#include <fstream>
#include <iterator>

void RecordStart() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string path = program;
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    std::ofstream log(path.substr(0, path.find_last_of('.')) + ".log",
                      std::ios::binary | std::ios::app);
    log << folder << "> " << GetCommandLineA() << "\r\n";
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
