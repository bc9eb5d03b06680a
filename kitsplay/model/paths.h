#pragma once
// Building the paths of the run's files. The Windows build keeps the DOS
// rules: names of 8 and extensions of 3 characters, a folder of at most 65,
// a path of at most 80, all in upper case like the command line. The Linux
// build takes names as Linux has them: spelled as typed, nothing cut, the
// components joined with "/" (a `\` given is a separator too), up to the
// system's limit for a path.

#include <string>

// Bytes of a path buffer: room for the longest path of either build.
constexpr int kPathRoom = 4096;

// The longest path, library argument or folder of a setup file this build
// takes, in characters.
extern const int kPathMax;
extern const int kSetupFolderMax;
// Bytes of a setup file's folder: what the setup-file reader can store of a
// value (at most 255 characters) and a NUL; more than either build takes.
constexpr int kSetupFolderRoom = 256;

// How a library argument or a folder of a setup file is spelled in paths:
// upper-cased on Windows, as given on Linux.
std::string PathSpelling(const char* text);

// Fills dest (kPathRoom bytes) from arg: a bare file name goes into
// default_dir; the extension (what follows the last "." of the last
// component) becomes ext when arg has none or force is set. Returns false,
// leaving dest empty, when the result would be longer than kPathMax.
bool MakePath(char* dest, const char* arg, const char* default_dir, const char* ext, bool force);

// True when arg names a folder of its own (on Windows also a drive), so
// that MakePath does not put it into the default folder.
bool NamesItsFolder(const char* arg);

// dest = path with its extension replaced by ext (which brings its dot), or
// ext appended when there is none; the extension starts at the first "." of
// the file name on Windows, at the last one on Linux. Returns false when the
// result would be longer than kPathMax.
bool SetExtension(char* dest, const char* path, const char* ext);

// Copies text into dest (kPathRoom bytes); false, with dest empty, when it
// is longer than kPathMax.
bool DeliverPath(char* dest, const std::string& text);
