/*
 * Opens a text, optionally along PATH, and cuts it into tokens through a block buffer. A position
 * of kScanBufferSize means that the buffer is empty; ScanOpen and ScanSeek set it, and ScanGetChar
 * then refills. Tokens and blank skipping draw their characters from ScanGetChar. The stream
 * usually stands ahead of the scanner, so its position may be asked or changed only through
 * ScanTell and ScanSeek, which allow for the undelivered bytes.
 */
#include "support/libscan1.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/assertion.h"
#include "support/console.h"
#include "support/dosfile.h"
#include "support/format.h"
#include "support/memgive.h"
#include "support/message.h"

namespace {

constexpr size_t kSeparatorsMax = 18;
constexpr size_t kLastWordMax = 254;
constexpr size_t kFileNameMax = 59;

void CopyCut(char* dest, const char* source, size_t max) {
    size_t length = std::strlen(source);
    if (length > max) length = max;
    std::memcpy(dest, source, length);
    dest[length] = '\0';
}

std::string TrimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool Holds(const char* set, int c) {
    // A character of 0 has to be ruled out, since strchr would match the NUL that ends the set.
    return c > 0 && std::strchr(set, c) != nullptr;
}

} // namespace

std::FILE* OpenAlongPath(const char* name, const char* mode, char* found_dir) {
    if (found_dir) found_dir[0] = '\0';
    if (!name || name[0] == '\0') return nullptr;
    if (std::FILE* file = DosOpen(name, mode)) return file;
    const char* path = std::getenv("PATH");
    if (!path) return nullptr;
    std::string folders(path, strnlen(path, kPathSearchMax));
    size_t start = 0;
    // The size itself is still a valid start, so that an empty last entry gets its turn: with
    // "C:\A;" the second pass starts at 5, finds no folder and tries the bare name.
    while (start <= folders.size()) {
        size_t end = folders.find(';', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = TrimBlanks(folders.substr(start, end - start));
        std::string candidate = folder.empty() ? std::string(name) : folder + "\\" + name;
        if (std::FILE* file = DosOpen(candidate.c_str(), mode)) {
            if (found_dir) CopyCut(found_dir, folder.c_str(), kPathSearchMax);
            return file;
        }
        start = end + 1;
    }
    return nullptr;
}

ScanFile* ScanOpen(const char* name, bool search, bool binary) {
    const char* mode = binary ? "rb" : "r";
    std::FILE* stream = search ? OpenAlongPath(name, mode) : DosOpen(name, mode);
    if (!stream) return nullptr;
    auto* scan = static_cast<ScanFile*>(MemGiveOrExit(sizeof(ScanFile)));
    scan->tag = kScanOpenTag;
    scan->stream = stream;
    scan->last_word[0] = '\0';
    scan->line = 1;
    // Marks the buffer as empty. Fields not set here, the log among them, are 0 from the
    // allocator.
    scan->position = kScanBufferSize;
    scan->binary = binary ? 1 : 0;
    CopyCut(scan->file_name, name, kFileNameMax);
    return scan;
}

void ScanClose(ScanFile* scan) {
    std::fclose(scan->stream);
    scan->tag = kScanClosedTag;
    MemTake(scan);
}

int ScanGetChar(ScanFile* scan) {
    if (scan->position == kScanBufferSize) {
        size_t got = scan->binary ? std::fread(scan->buffer, 1, kScanBufferSize, scan->stream)
                                  : DosReadText(scan->buffer, kScanBufferSize, scan->stream);
        // A full block has no room for the mark and needs none: the end then shows as a short read
        // at the next refill.
        if (got < static_cast<size_t>(kScanBufferSize)) scan->buffer[got] = 255;
        scan->count = static_cast<int16_t>(got);
        scan->position = 0;
    }
    uint8_t byte = scan->buffer[scan->position++];
    if (byte == 0 || byte == 10) {
        ++scan->line;
        return 10;
    }
    if (byte == 255) {
        // The position stays on the mark, so that later calls find the end again and not stale
        // bytes behind it.
        --scan->position;
        return kScanEnd;
    }
    return byte;
}

int ScanGetToken(ScanFile* scan, char* out, const char* separators, int maxlentoken) {
    if (maxlentoken < 1) {
        // Without room even for the string end nothing may be written.
        ReportAssertion("maxlentoken >= 1", "libscan1", 420);
        return kScanEnd;
    }
    char blanks[5] = " \t";
    // Room for the separators, one added line-end character and the NUL; at most one of the two
    // appends to seps below takes place.
    char seps[kSeparatorsMax + 2];
    CopyCut(seps, separators, kSeparatorsMax);
    bool has_cr = std::strchr(seps, '\r') != nullptr;
    bool has_lf = std::strchr(seps, '\n') != nullptr;
    if (!has_cr && !has_lf) std::strcat(blanks, "\r\n");
    if (has_lf && !has_cr) std::strcat(seps, "\r");
    if (has_cr && !has_lf) std::strcat(seps, "\n");

    int c;
    do {
        c = ScanGetChar(scan);
        if (c == kScanEnd) return kScanEnd;
    } while (Holds(blanks, c));

    int stored = 0;
    out[stored++] = static_cast<char>(c);
    while (!Holds(seps, c)) {
        c = ScanGetChar(scan);
        if (c == kScanEnd) return kScanEnd;
        if (stored < maxlentoken) out[stored++] = static_cast<char>(c);
    }
    // Binary mode delivers CR LF as two characters. The one after the CR is taken along, so that
    // the pair ends one token, not two, and is recorded as 10.
    if (scan->binary && c == '\r') {
        c = ScanGetChar(scan);
        if (c == kScanEnd) return kScanEnd;
    }
    scan->last_separator = static_cast<int16_t>(c);
    // This overwrites the separator or, in a token too long, the last character kept: with
    // maxlentoken 4, "ab;" gives "ab" and "abcdef;" gives "abc".
    out[stored - 1] = '\0';
    for (int end = stored - 2; end >= 0 && (out[end] == ' ' || out[end] == '\t'); --end)
        out[end] = '\0';
    CopyCut(scan->last_word, out, kLastWordMax);
    return 0;
}

int ScanLastSeparator(const ScanFile* scan) {
    return scan->last_separator;
}

int ScanSkipBlanks(ScanFile* scan) {
    int c;
    do {
        c = ScanGetChar(scan);
        if (c == kScanEnd) return kScanEnd;
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    // The character was just taken from this buffer, so one step back is always possible. It is no
    // line end, so reading it again does not count a line twice.
    --scan->position;
    scan->last_word[0] = '\0';
    return 0;
}

uint16_t ScanLine(const ScanFile* scan) {
    return scan->line;
}

void ScanReportError(ScanFile* scan, const char* message) {
    PrintMessage("\r\nError in line %u, File %s :\r\n%s\r\nOn word : %s\n\r", scan->line,
                 scan->file_name, message, scan->last_word);
    if (scan->log) {
        char report[kMessageMax + 1];
        size_t length = FormatInto(report, "\nError in line %u, File %s :\n%s\nOn word : %s\n",
                                   scan->line, scan->file_name, message, scan->last_word);
        std::fwrite(report, 1, length, scan->log);
    }
    WaitForKey();
}

void ScanSetLog(ScanFile* scan, std::FILE* log) {
    scan->log = log;
}

// While the buffer is empty the stream already stands at the scanner's
// position; otherwise the unread rest of the buffer lies before it.
int32_t ScanTell(const ScanFile* scan) {
    int32_t stream_position = static_cast<int32_t>(std::ftell(scan->stream));
    if (scan->position == kScanBufferSize) return stream_position;
    // With 512 bytes read from the start of the file and 30 delivered, this gives 512 - 512 + 30 =
    // 30.
    return stream_position - scan->count + scan->position;
}

int ScanSeek(ScanFile* scan, int32_t offset, int origin) {
    // The stream is ahead by the undelivered bytes: with count 512 and position 100, an offset of
    // 0 becomes -412.
    if (origin == SEEK_CUR && scan->position != kScanBufferSize)
        offset += scan->position - scan->count;
    scan->position = kScanBufferSize;
    return std::fseek(scan->stream, offset, origin);
}

std::FILE* ScanStream(const ScanFile* scan) {
    return scan->stream;
}

std::FILE* ScanRawStream(const ScanFile* scan) {
    ReportAssertion("0", "libscan1", 503);
    return scan->stream;
}
