#pragma once
// The setup-file reader: lines of a keyword, "=" and a value, stored into the
// variables that a caller's keyword table names, converted by their type.
// ";" starts a comment; lines without "=" and unknown keywords are skipped.

#include <cstdint>

#include "support/libscan1.h"

enum KeywordType : uint8_t {
    kKeywordText = 0,      // size = characters stored; the target has size + 1
    kKeywordCharacter = 1, // first character, a to z upper-cased
    kKeywordInt16 = 2,     // decimal, or hexadecimal when not complete as decimal
    kKeywordInt32 = 3,     // the same in 32 bits
    kKeywordFlags = 4,     // 32-bit mask: the k-th "+" sets bit 31 - k
    kKeywordList = 5,      // size 16-bit numbers split at "_", ",", ";" and line feed
};

struct KeywordEntry {
    char name[6]; // at most 5 characters; an empty name ends the table
    void* target;
    uint8_t type;
    uint8_t size;
};

using SetupErrorHandlerFunction = void (*)(ScanFile* scan, const char* message);

// The handler for "Unknown keyword" and "Illegal type for this keyword";
// ScanReportError until another is installed.
extern SetupErrorHandlerFunction SetupErrorHandler;
void InstallSetupErrorHandler(SetupErrorHandlerFunction handler);
void RestoreSetupErrorHandler();

// With report set, an unknown keyword goes to the handler, and a file that
// cannot be opened or an unknown keyword gives 1; otherwise 0. A keyword of
// the table whose value no line end follows is not stored, which a line on
// standard error tells.
int ReadSetupFile(const char* name, const KeywordEntry* table, bool report);
void StoreKeywordValue(ScanFile* scan, const KeywordEntry& entry, const char* value);
// Consumes the rest of the current line, unless the last token ended it.
void SkipRestOfLine(ScanFile* scan);
