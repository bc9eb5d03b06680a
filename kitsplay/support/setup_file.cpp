#include "support/setup_file.h"

#include <cstring>
#include <string>

#include "support/delay.h"
#include "support/diagnostic.h"
#include "support/message.h"
#include "support/number_parse.h"
#include "support/text_case.h"

SetupErrorHandlerFunction SetupErrorHandler = ScanReportError;

// The handler is called without a null test, so it must be a real function.
void InstallSetupErrorHandler(SetupErrorHandlerFunction handler) {
    SetupErrorHandler = handler;
}

void RestoreSetupErrorHandler() {
    SetupErrorHandler = ScanReportError;
}

namespace {

constexpr int kTokenBytes = 255; // tokens of at most 254 characters
constexpr int kKeywordCompared = 5;

// Compares at most five characters, so a longer token matches on its first five: "COLORS" finds
// "COLOR". A shorter name has to end where the token ends.
bool SameKeyword(const char* name, const char* token) {
    for (int i = 0; i < kKeywordCompared; ++i) {
        if (UpperAscii(name[i]) != UpperAscii(token[i])) return false;
        if (name[i] == '\0') return true;
    }
    return true;
}

const KeywordEntry* FindKeyword(const KeywordEntry* table, const char* token) {
    for (; table->name[0] != '\0'; ++table)
        if (SameKeyword(table->name, token)) return table;
    return nullptr;
}

// Trims blanks and tabs at both ends, then turns inner blanks into "_".
void CleanToken(char* token) {
    size_t start = std::strspn(token, " \t");
    size_t length = std::strlen(token + start);
    std::memmove(token, token + start, length + 1);
    while (length > 0 && (token[length - 1] == ' ' || token[length - 1] == '\t'))
        token[--length] = '\0';
    for (char* p = token; *p; ++p)
        if (*p == ' ') *p = '_';
}

// Runs of break characters count as one, and unused places become 0: "10,,20" with size 4 stores
// 10, 20, 0, 0. Blanks in a setup line also separate numbers, because CleanToken has made them "_"
// by then.
void StoreList(int16_t* places, uint8_t size, const char* value) {
    static const char kBreaks[] = "_,;\n";
    uint8_t stored = 0;
    const char* p = value;
    while (stored < size) {
        p += std::strspn(p, kBreaks);
        if (*p == '\0') break;
        char piece[kTokenBytes];
        size_t length = std::strcspn(p, kBreaks);
        std::memcpy(piece, p, length);
        piece[length] = '\0';
        places[stored++] = ParseNumber16(piece, 10);
        p += length;
    }
    for (; stored < size; ++stored)
        places[stored] = 0;
}

} // namespace

void StoreKeywordValue(ScanFile* scan, const KeywordEntry& entry, const char* value) {
    switch (entry.type) {
    case kKeywordText: {
        size_t length = std::strlen(value);
        if (length > entry.size) length = entry.size;
        char* target = static_cast<char*>(entry.target);
        std::memcpy(target, value, length);
        target[length] = '\0';
        break;
    }
    case kKeywordCharacter:
        *static_cast<char*>(entry.target) = UpperAscii(value[0]);
        break;
    case kKeywordInt16: {
        NumberParseFlags flags;
        int16_t number = ParseNumber16(value, 10, &flags);
        if (!flags.complete) number = ParseNumber16(value, 16);
        *static_cast<int16_t*>(entry.target) = number;
        break;
    }
    case kKeywordInt32: {
        NumberParseFlags flags;
        int32_t number = ParseNumber32(value, &flags);
        if (!flags.complete) number = ParseHex32(value);
        *static_cast<int32_t*>(entry.target) = number;
        break;
    }
    case kKeywordFlags: {
        uint32_t mask = 0;
        for (int k = 0; k < 32 && value[k] != '\0'; ++k)
            if (value[k] == '+') mask |= uint32_t{1} << (31 - k);
        *static_cast<uint32_t*>(entry.target) = mask;
        break;
    }
    case kKeywordList:
        StoreList(static_cast<int16_t*>(entry.target), entry.size, value);
        break;
    default:
        SetupErrorHandler(scan, "Illegal type for this keyword");
        break;
    }
}

void SkipRestOfLine(ScanFile* scan) {
    // When the line feed is already consumed, another read would swallow the following line.
    if (ScanLastSeparator(scan) == '\n') return;
    char rest[kTokenBytes];
    ScanGetToken(scan, rest, "\n", kTokenBytes);
}

int ReadSetupFile(const char* name, const KeywordEntry* table, bool report) {
    ScanFile* scan = ScanOpen(name);
    if (!scan) {
        PrintMessage("\rSETUP-file %s not found ", name);
        Delay(100);
        return report ? 1 : 0;
    }
    int result = 0;
    const KeywordEntry* pending = nullptr;
    char token[kTokenBytes];
    while (ScanGetToken(scan, token, "=;\n", kTokenBytes) == 0) {
        CleanToken(token);
        int separator = ScanLastSeparator(scan);
        if (pending) {
            StoreKeywordValue(scan, *pending, token);
            pending = nullptr;
        } else if (separator == '=') {
            pending = FindKeyword(table, token);
            if (!pending) {
                if (report) {
                    SetupErrorHandler(scan, "Unknown keyword");
                    result = 1;
                }
                SkipRestOfLine(scan);
            }
        }
        if (separator == ';') {
            SkipRestOfLine(scan);
            pending = nullptr;
        }
    }
    // A value is taken only with its line end; the end of the file or a
    // Ctrl-Z right after it leaves it unread.
    if (pending)
        PrintDiagnostic(std::string(name) + ": the line of " + pending->name +
                        " is not read: no line end follows it");
    ScanClose(scan);
    return result;
}
