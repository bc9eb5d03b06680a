#include "projects/project_file.h"

#include "projects/project_text.h"
#include "projects/revision_number.h"

ProjectWrite WriteProject(ProjectData& project, WriteAllFunction writeAll) {
    const std::string& path = project.projectFile;
    switch (ReplaceFileExclusive(path, FormatProjectText(project), writeAll)) {
    case ReplaceResult::CannotOpen:
        return {false, "Failed to save file " + path};
    case ReplaceResult::WriteFailed:
        return {false, "Failed to write file " + path};
    case ReplaceResult::Replaced:
        break;
    }
    if (project.autoUpdate) project.version = IncrementVersion(project.version);
    return {true, std::string()};
}

ProjectRead ReadProject(const std::string& path, const ProjectData& current,
                        ReadChunkFunction readChunk) {
    ProjectRead result;
    result.project = current;
    ResetProject(result.project);
    std::string bytes;
    if (!ReadFileExclusive(path, bytes, readChunk)) {
        result.failure = "Failed to open file " + path;
        return result;
    }
    for (auto& assignment : ParseProjectText(bytes)) {
        ProjectField(result.project, assignment.first) = std::move(assignment.second);
        if (assignment.first == ProjectKey::Engineer) result.namesEngineer = true;
    }
    result.project.projectFile = path;
    result.read = true;
    return result;
}
