#include "page_check.h"

#include "page_reader.h"

PageParts ReadPageParts(const std::string& bytes) {
    PageParts parts;
    Picture picture;
    parts.read = ReadPage(bytes, picture, parts.error);
    for (const PartDrawing& part : picture.parts)
        parts.names.push_back(part.name);
    return parts;
}
