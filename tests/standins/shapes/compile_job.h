#pragma once
// What the library compiler is asked to do and the shapes it ends up with.
//
//   shapepak [/n] [/b] DESIGN[+DESIGN...] LIBRARY
//
// /b   the sources are board designs (.DDF), whose shapes become the
//      library's shapes; it is required, as board designs are all this
//      compiler reads.
// /n   a new library: LIBRARY is written anew from the designs' shapes.
//      Without it the designs' shapes are added to those LIBRARY already
//      holds (when it exists and is not empty), a shape of the same name
//      taking the old one's place.
// Options are taken without regard to case. Within the sources, and over
// the library's old shapes, a later shape of a name replaces an earlier one
// where that one stood.

#include <string>
#include <vector>

#include "design_shapes.h"

struct CompileJob {
    bool newLibrary = false;
    std::vector<std::string> sources;
    std::string library;
};

// The arguments after the program name. False, with the reason, for a
// command line this compiler cannot follow.
bool ParseCompileArguments(const std::vector<std::string>& arguments, CompileJob& job,
                           std::string& error);

// Puts `added` into `shapes`: a shape of a name already there takes its
// place, any other goes to the end.
void MergeShapes(std::vector<NamedShape>& shapes, const std::vector<NamedShape>& added);

// False, with the reason, when a shape of `source` cannot go into a library:
// its name is empty, holds a NUL or is longer than the library's readers keep.
bool CheckShapeNames(const std::vector<NamedShape>& shapes, const std::string& source,
                     std::string& error);
