#pragma once
// The library compiler's command line. Every path on it is the system's
// short (8.3) form, which holds no blank where the volume keeps short forms;
// where it keeps none, a path with a blank goes on the line in double quotes.
// The line is built in a buffer of kCommandLineBuffer characters and is
// never started cut short.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Characters of the command line, its terminating NUL included.
inline constexpr size_t kCommandLineBuffer = 260;
inline constexpr size_t kSourceListLimit = 115;
inline constexpr char kTooManyFilesMessage[] = "Too many files selected for compile";

// The sources' short forms joined by "+", in the order given, each one
// argument (see Argument); nothing when the list is longer than
// kSourceListLimit.
std::optional<std::string> CompileSourceList(const std::vector<std::string>& shortSources);

// "/n /b ", the source list, a blank and the destination's short form.
std::string CompileParameters(const std::string& sourceList, const std::string& shortDestination);

// The longest the destination's short form can be while the file does not
// exist yet: its folder's short form (with its final backslash) and a short
// name of at most 12 characters, or the file name itself where the volume
// keeps no short forms, with room for quotes.
size_t LongestShortForm(const std::string& shortFolder, const std::string& fileName);

// Whether the compiler's command line, "%s %s" of the program word and the
// parameters, fits kCommandLineBuffer with a destination of
// `destinationLength` characters.
bool CompileCommandFits(const std::string& programWord, const std::string& sourceList,
                        size_t destinationLength);

// What the user is told of a compile that failed: the library, which is as
// it was before, and the compiler's exit status (nothing when the system
// could not tell it); `wroteSome` says whether the compiler left any bytes.
std::string CompileFailureMessage(const std::string& library,
                                  const std::optional<uint32_t>& exitStatus, bool wroteSome);
