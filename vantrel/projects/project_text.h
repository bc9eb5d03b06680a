#pragma once
// The six-line project file: building its bytes and reading them back.

#include <string>
#include <utility>
#include <vector>

struct ProjectData;

// The six lines in file order.
enum class ProjectKey {
    SchematicDesign,
    BoardDesign,
    Engineer,
    Description,
    Version,
    LastModified
};

std::string& ProjectField(ProjectData& project, ProjectKey key);
const std::string& ProjectField(const ProjectData& project, ProjectKey key);

// The file's bytes as text mode writes them: every LF, also one inside a
// value, becomes CR LF. Values are not escaped; line 6 has no line end.
std::string FormatProjectText(const ProjectData& project);

using ProjectAssignment = std::pair<ProjectKey, std::string>;

// Every field assignment the file's bytes make, in the order the reader makes
// them: line by line, and within a line in key order. The last assignment of
// a key decides its field; the caller acts on each engineer assignment.
std::vector<ProjectAssignment> ParseProjectText(const std::string& bytes);
