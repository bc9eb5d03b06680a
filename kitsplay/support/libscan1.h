#pragma once
// The keyword scanner: reads a text file through its own 512-byte buffer,
// counts lines and cuts the text into tokens at caller-chosen separators. It
// keeps the separator that ended the last token and the token's text for
// error reports.

#include <cstdint>
#include <cstdio>

constexpr int kScanBufferSize = 512;
constexpr uint16_t kScanOpenTag = 0xFA0A;
constexpr uint16_t kScanClosedTag = 0xADDE;
constexpr int kScanEnd = -1;
constexpr int kPathSearchMax = 80; // characters of PATH that are searched

struct ScanFile {
    uint16_t tag;
    std::FILE* stream;
    std::FILE* log;
    uint8_t buffer[kScanBufferSize]; // a short read leaves room for the end mark
    char last_word[256];
    char file_name[60];
    int16_t count;
    int16_t last_separator;
    uint16_t line;
    int16_t position;
    int16_t binary;
};

// Opens name for reading, in text mode or binary mode, under its name or along
// PATH (see OpenAlongPath). Text mode reads as DOS does on every system (see
// DosReadText). Null, without a message, when it cannot be opened.
ScanFile* ScanOpen(const char* name, bool search = false, bool binary = false);
void ScanClose(ScanFile* scan);

// The next character; line ends (bytes 10 and 0) as 10; kScanEnd at the end of
// the input, which a byte 255 also marks.
int ScanGetChar(ScanFile* scan);

// Reads one token ended by one of separators into out (maxlentoken bytes).
// Blanks, tabs and, unless they are separators, line ends before the token are
// skipped; trailing blanks and tabs are removed; a longer token is cut to
// maxlentoken - 1 characters. 0, or kScanEnd at the end of the input (a token
// cut short by it is dropped).
int ScanGetToken(ScanFile* scan, char* out, const char* separators, int maxlentoken);
int ScanLastSeparator(const ScanFile* scan);
// Skips blanks, tabs and line ends and empties the last word; 0 when another
// character follows (it is read next), kScanEnd at the end of the input.
int ScanSkipBlanks(ScanFile* scan);
uint16_t ScanLine(const ScanFile* scan);

// Shows the line, file name, message and last word, copies them to the log
// stream when one is set, and waits for a key.
void ScanReportError(ScanFile* scan, const char* message);
void ScanSetLog(ScanFile* scan, std::FILE* log);

// File offset of the next character the scanner delivers.
int32_t ScanTell(const ScanFile* scan);
// Repositions like fseek; SEEK_CUR counts from the scanner's position.
int ScanSeek(ScanFile* scan, int32_t offset, int origin);

std::FILE* ScanStream(const ScanFile* scan);
// The stream too, but reported as a caller's error: it bypasses the buffer.
std::FILE* ScanRawStream(const ScanFile* scan);

// Opens name as given or else in the folders of PATH (split at ";"), in order.
// found_dir (kPathSearchMax + 1 bytes, optional) receives the folder that
// worked; empty when the name opened as given or not at all.
std::FILE* OpenAlongPath(const char* name, const char* mode, char* found_dir = nullptr);
