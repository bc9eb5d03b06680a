#pragma once
// DOS-style path building for the run's files.

constexpr int kPathMax = 80; // characters of a path or the library argument

// Fills dest (kPathMax + 1 bytes) from arg: a bare file name goes into
// default_dir; the extension becomes ext when arg has none or force is set.
// Returns false, leaving dest empty, when the result would not fit.
bool MakePath(char* dest, const char* arg, const char* default_dir, const char* ext, bool force);

// dest = path with everything from the first "." of its file-name part
// replaced by ext (which brings its dot), or ext appended without a "."
// Returns false when the result would not fit.
bool SetExtension(char* dest, const char* path, const char* ext);
