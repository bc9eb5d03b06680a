/*
 * Appends lines to a log beside the running program and reads files whole, each call opening and
 * closing its own stream.
 */
#include "standin_record.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace {

void AppendToLog(const std::string& line) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string path = program;
    // C:\T\shapepak.exe logs to C:\T\shapepak.log.
    std::ofstream log(path.substr(0, path.find_last_of('.')) + ".log",
                      std::ios::binary | std::ios::app);
    log << line << "\r\n";
}

} // namespace

void RecordStart() {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    AppendToLog(std::string(folder) + "> " + GetCommandLineA());
}

void RecordNote(const std::string& note) {
    AppendToLog("  " + note);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // An empty file gives true and no bytes; after a failed open `bytes` keeps its old content.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
