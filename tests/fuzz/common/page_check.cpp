/*
 * Runs the page reader over bytes in memory and copies out the part names it gathered, even after
 * a failed read.
 */
#include "page_check.h"

#include <sstream>

#include "kitsview/page_reader.h"
#include "kitsview/page_summary.h"

PageParts ReadPageParts(const std::string& bytes) {
    PageParts parts;
    std::istringstream in(bytes);
    PageSummary summary;
    parts.read = ReadPage(in, summary, parts.error);
    for (const PartSummary& part : summary.parts)
        parts.names.push_back(part.name);
    return parts;
}
