/*
 * Converts a project to the text of its file and back. Both directions use the prefixes in
 * kKeyLines, so what FormatProjectText writes is what ParseProjectText looks for. Parsing yields a
 * list of keys and values and changes no project; the caller stores them through ProjectField. The
 * line-end helpers reproduce text mode on bytes that are read and written in binary.
 */
#include "projects/project_text.h"

#include <array>

#include "projects/project_data.h"

namespace {

struct KeyLine {
    ProjectKey key;
    const char* prefix; // quote, key name, quote, comma, quote
};

// The order here is the order of the lines in the file.
constexpr std::array<KeyLine, 6> kKeyLines{{
    {ProjectKey::SchematicDesign, "\"Quillon Design\",\""},
    {ProjectKey::BoardDesign, "\"Plexor Design\",\""},
    {ProjectKey::Engineer, "\"Engineer\",\""},
    {ProjectKey::Description, "\"Description\",\""},
    {ProjectKey::Version, "\"Version\",\""},
    {ProjectKey::LastModified, "\"Last Modified\",\""},
}};

// Text-mode output turns each LF into CR LF.
void AppendTextMode(std::string& out, const std::string& text) {
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
}

// Text-mode input: CR LF and a lone LF end a line; any other CR is data.
std::vector<std::string> SplitTextModeLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string::size_type at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        // The CR is skipped and the LF after it ends the line: "a", CR LF, "b", CR, "c" gives "a"
        // and then "b", CR, "c" as one line.
        if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line may lack an LF, as in the files written here. After a final LF nothing is left
    // to add.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

const std::string& ProjectField(const ProjectData& project, ProjectKey key) {
    switch (key) {
    case ProjectKey::SchematicDesign:
        return project.schematicDesign;
    case ProjectKey::BoardDesign:
        return project.boardDesign;
    case ProjectKey::Engineer:
        return project.userName;
    case ProjectKey::Description:
        return project.description;
    case ProjectKey::Version:
        return project.version;
    case ProjectKey::LastModified:
        // Leaves the switch for the return below, so that all paths return a field.
        break;
    }
    return project.lastModified;
}

std::string& ProjectField(ProjectData& project, ProjectKey key) {
    // Casting const away is allowed because the project passed in is not const.
    return const_cast<std::string&>(ProjectField(static_cast<const ProjectData&>(project), key));
}

std::string FormatProjectText(const ProjectData& project) {
    std::string text;
    for (const auto& line : kKeyLines) {
        // The break goes between lines, so none follows the last.
        if (!text.empty()) text += '\n';
        text += line.prefix;
        text += ProjectField(project, line.key);
        text += '"';
    }
    std::string bytes;
    AppendTextMode(bytes, text);
    return bytes;
}

std::vector<ProjectAssignment> ParseProjectText(const std::string& bytes) {
    std::vector<ProjectAssignment> assignments;
    for (const auto& line : SplitTextModeLines(bytes)) {
        for (const auto& keyLine : kKeyLines) {
            const std::string prefix = keyLine.prefix;
            // The prefix may stand anywhere in the line. From "Version","1.05" in its quotes the
            // rest is 1.05 and a quote, which is then cut off. Quotes inside a value stay, since
            // just the last byte goes. An empty value still makes an assignment and so replaces
            // the default.
            const auto at = line.find(prefix);
            if (at == std::string::npos) continue;
            std::string value = line.substr(at + prefix.size());
            // Normally the closing quote; whatever the last byte is, it goes.
            if (!value.empty()) value.pop_back();
            assignments.emplace_back(keyLine.key, std::move(value));
        }
    }
    return assignments;
}
