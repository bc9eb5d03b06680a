#pragma once
// The Projects page's own copies of the values it shows, and how they meet
// the open project's fields.

#include <string>

struct ProjectData;

struct ProjectPageCopies {
    std::string engineer;
    std::string description;
    int autoUpdate = 0; // check box state, 1 when checked
    std::string date;
    std::string number;
    std::string schematicPath;
    std::string boardPath;
};

// Every copy from the project, the auto-update state included.
ProjectPageCopies CopiesOfProject(const ProjectData& project);

// The shown texts from the project; the auto-update state stays.
void LoadCopiesFromProject(ProjectPageCopies& copies, const ProjectData& project);

// Byte-wise comparison of every copy; only a checked box counts as set.
bool CopiesDifferFromProject(const ProjectPageCopies& copies, const ProjectData& project);

void ApplyCopiesToProject(const ProjectPageCopies& copies, ProjectData& project);
