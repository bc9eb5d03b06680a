#pragma once
// Finding a file by a path typed on a system whose names tell letter case
// apart, for a user who may not. Standard library and the letter-case helpers
// of text_case only, so that any program can take it as it is.
//
// `\` and `/` both separate the components of a path. A path that exists as
// spelled is taken as spelled. Otherwise each component is taken as spelled
// when that entry exists, and else it is the entry of its folder that equals
// it without regard to letter case (the letters a to z only), the smallest
// name in byte order when several do; an exact spelling therefore always
// wins, and twins that differ only in case are never confused with it. "."
// and ".." are kept as they are.

#include <string>
#include <string_view>

// Either slash separates the parts of a path.
bool IsSeparator(char c);

// Fills found with the path of the entry that path names, components joined
// by "/". A last component that matches nothing keeps its spelling, so that
// found also names a file still to be made. False when path is empty or a
// folder on the way does not exist; found then holds that folder's path (its
// parents as found), for a message.
bool LookUpPath(std::string_view path, std::string& found);
