#pragma once
// Finding a file by a path typed on a system whose names tell letter case
// apart, for a user who may not. The letter-case helpers of text_case and
// the two looks at the system of path_entries only, so that any program can
// take it as it is.
//
// `\` and `/` both separate the components of a path. A path that exists as
// spelled is taken as spelled. Otherwise each component is taken as spelled
// when that entry exists, and else it is the entry of its folder that equals
// it without regard to letter case (the letters a to z only), the smallest
// name in byte order when several do; an exact spelling therefore always
// wins, and twins that differ only in case are never confused with it. "."
// and ".." are kept as they are.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/path_entries.h"

// Either slash separates the parts of a path.
bool IsSeparator(char c);

// Fills found with the path of the entry that path names, components joined
// by "/". A last component that matches nothing keeps its spelling, so that
// found also names a file still to be made. False when path is empty or a
// folder on the way does not exist; found then holds that folder's path (its
// parents as found), for a message.
bool LookUpPath(std::string_view path, std::string& found);

// Looks paths up as LookUpPath does, and keeps what it learnt on the way:
// whether each path it tried exists, and the names of each folder it had to
// read. Further paths in the same folders then cost no further look, which
// suits a caller that checks several files of one folder before it makes or
// removes any there. What it learnt stays as it was: another program's
// changes, or the caller's own, are not seen.
class PathLookup {
  public:
    bool Find(std::string_view path, std::string& found);
    // What lies at path itself, a symbolic link not followed.
    PathEntry Entry(const std::string& path);

  private:
    std::string MatchIgnoringCase(const std::string& folder, const std::string& name);

    std::map<std::string, PathEntry> entries_;
    std::map<std::string, std::vector<std::string>> listings_;
};
