// Fuzz target: the setup-file reader with a keyword of every type, then the
// keyword scanner on its own, in text and binary mode, with short tokens, a
// skip of blanks and its file position between them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/fuzz_folder.h"
#include "support/libscan1.h"
#include "support/setup_file.h"

namespace {

struct Targets {
    char path[81];
    char short_text[4];
    char letter;
    int16_t number;
    int32_t big;
    uint32_t flags;
    int16_t list[5];
};

int reports = 0;

// The default handler would wait for a key.
void CountReport(ScanFile* scan, const char* message) {
    if (!scan || !message) std::abort();
    ++reports;
}

void ScanAll(const std::string& path, bool binary, const char* separators, int maxlentoken) {
    ScanFile* scan = ScanOpen(path.c_str(), false, binary);
    if (!scan) std::abort();
    char token[256];
    for (int i = 0; ScanGetToken(scan, token, separators, maxlentoken) == 0; ++i) {
        if (std::strlen(token) >= static_cast<size_t>(maxlentoken)) std::abort();
        if (i % 3 == 0 && ScanSkipBlanks(scan) != 0) break;
        if (i % 5 == 0 && ScanTell(scan) < 0) std::abort();
    }
    ScanClose(scan);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string path = folder.Write("FUZZ.SET", data, size);

    Targets targets{};
    const KeywordEntry table[] = {
        {"LIBPA", targets.path, kKeywordText, 80},
        {"SHORT", targets.short_text, kKeywordText, 3},
        {"CHAR", &targets.letter, kKeywordCharacter, 0},
        {"NUM", &targets.number, kKeywordInt16, 0},
        {"BIG", &targets.big, kKeywordInt32, 0},
        {"FLAGS", &targets.flags, kKeywordFlags, 0},
        {"LIST", targets.list, kKeywordList, 5},
        {"", nullptr, 0, 0},
    };
    InstallSetupErrorHandler(CountReport);
    ReadSetupFile(path.c_str(), table, true);
    ReadSetupFile(path.c_str(), table, false);
    RestoreSetupErrorHandler();
    if (std::strlen(targets.path) > 80 || std::strlen(targets.short_text) > 3) std::abort();

    ScanAll(path, false, "=\n", 8);
    ScanAll(path, true, "\r;, ", 255);
    ScanAll(path, false, "", 1);
    return 0;
}
