#pragma once
// Saving the open project to its file and reading it back. Both say what
// happened; the project commands then tell the user, and update the title,
// the recent files and the Projects page.

#include <string>

#include "common/exclusive_file.h"
#include "projects/project_data.h"

struct ProjectWrite {
    bool written = false;
    // What the user is told when nothing was written.
    std::string failure;
};

// Writes the project to project.projectFile (non-empty). Once written, with
// auto-update, increases the version that the next save writes. `modified`
// is left to the caller.
ProjectWrite WriteProject(ProjectData& project, WriteAllFunction writeAll = WriteAllBytes);

struct ProjectRead {
    bool read = false;
    // What the user is told when the file could not be read.
    std::string failure;
    // The project read, named after its file: `current` reset, then each
    // field the file holds. When nothing was read, `current` reset and
    // untitled; never a project cut short.
    ProjectData project;
    // The file names the engineer, whom the suite's profile then names too.
    bool namesEngineer = false;
};

// Reads the project file at `path`; what the file does not hold comes from
// `current` as ResetProject leaves it (the engineer, the auto-update switch).
ProjectRead ReadProject(const std::string& path, const ProjectData& current,
                        ReadChunkFunction readChunk = ReadChunk);
