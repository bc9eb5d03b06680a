// Fuzz target: the project file reader, the revision number rules the loaded
// number meets, and the writer: a project read from any bytes, written again
// and read back, keeps every value that the file format can hold (one
// without a quote or a line end).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "projects/project_data.h"
#include "projects/project_text.h"
#include "projects/revision_number.h"

namespace {

bool Writable(const std::string& value) {
    return value.find_first_of("\"\r\n") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProjectData project;
    for (const ProjectAssignment& assignment : ParseProjectText(bytes)) {
        if (assignment.second.size() >= size) std::abort();
        ProjectField(project, assignment.first) = assignment.second;
    }
    const std::string cleaned = CleanRevisionNumber(project.version);
    if (cleaned.find("..") != std::string::npos) std::abort();
    // One more: the same digits with one changed, or a "1" in front.
    for (const std::string& number : {project.version, cleaned}) {
        const std::string next = IncrementVersion(number);
        if (next.find_first_of("0123456789") == std::string::npos || next.size() < number.size() ||
            next.size() > number.size() + 1)
            std::abort();
    }

    const ProjectKey keys[] = {ProjectKey::SchematicDesign, ProjectKey::BoardDesign,
                               ProjectKey::Engineer,        ProjectKey::Description,
                               ProjectKey::Version,         ProjectKey::LastModified};
    for (ProjectKey key : keys)
        if (!Writable(ProjectField(project, key))) return 0;
    const auto again = ParseProjectText(FormatProjectText(project));
    if (again.size() != 6) std::abort();
    for (size_t i = 0; i < 6; ++i)
        if (again[i].first != keys[i] || again[i].second != ProjectField(project, keys[i]))
            std::abort();
    return 0;
}
