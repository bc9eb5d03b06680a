/*
 * Turns the command line of a shape compiler into a CompileJob and handles the shapes it gathers.
 * ParseCompileArguments separates options from file names, MergeShapes combines shapes by name,
 * and CheckShapeNames tests whether the names fit a library. The two checking functions return
 * false with a message in error.
 */
#include "compile_job.h"

#include <algorithm>
#include <cctype>

#include "library_shapes.h"

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative char values other
// than EOF.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Keeps empty parts, so "a++b" gives "a", "" and "b"; the caller depends on this to detect a
// missing name.
std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = list.find(separator, start);
        parts.push_back(list.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

bool ParseCompileArguments(const std::vector<std::string>& arguments, CompileJob& job,
                           std::string& error) {
    // Clears what an earlier parse left. After a false return the job may be partly filled.
    job = CompileJob();
    bool boardDesigns = false;
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (argument.empty() || argument[0] != '/') {
            files.push_back(argument);
            continue;
        }
        // Only the option is compared in lower case; the message and the file names keep their
        // spelling.
        const std::string option = Lower(argument);
        if (option == "/n") {
            job.newLibrary = true;
        } else if (option == "/b") {
            boardDesigns = true;
        } else {
            error = "unknown option " + argument;
            return false;
        }
    }
    if (files.size() != 2) {
        error = "usage: shapepak [/n] /b DESIGN[+DESIGN...] LIBRARY";
        return false;
    }
    if (!boardDesigns) {
        error = "only board designs can be compiled: give /b";
        return false;
    }
    job.sources = Split(files[0], '+');
    if (std::find(job.sources.begin(), job.sources.end(), std::string()) != job.sources.end()) {
        error = "empty name in the list of designs " + files[0];
        return false;
    }
    job.library = files[1];
    return true;
}

// A shape of the same name is replaced in its place, so the order stays; of duplicates within
// added, the last wins.
void MergeShapes(std::vector<NamedShape>& shapes, const std::vector<NamedShape>& added) {
    for (const NamedShape& shape : added) {
        const auto same = std::find_if(shapes.begin(), shapes.end(), [&](const NamedShape& old) {
            return old.name == shape.name;
        });
        if (same == shapes.end())
            shapes.push_back(shape);
        else
            *same = shape;
    }
}

bool CheckShapeNames(const std::vector<NamedShape>& shapes, const std::string& source,
                     std::string& error) {
    // Stops at the first bad name. A zero byte is tested separately because std::string counts it
    // as an ordinary character.
    for (const NamedShape& shape : shapes) {
        if (!shape.name.empty() && shape.name.size() <= kShapeNameMax &&
            shape.name.find('\0') == std::string::npos)
            continue;
        error = source + ": the shape name \"" + shape.name + "\" does not fit a library (1 to " +
                std::to_string(kShapeNameMax) + " characters)";
        return false;
    }
    return true;
}
