#include "schematic/record_reader.h"

#include <algorithm>

#include "schematic/area_text.h"
#include "support/binread.h"

namespace {

// A count of 0 or below is an empty list.
size_t ListSize(int16_t count) {
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// Reads count elements with read_one, which fails only when the record does;
// kept in list, or, for Skip, only read. Past the end of the file every
// element reads alike (words -1, bytes 255, the texts at those offsets), so
// the rest are copies of the first one read there: a count far beyond the
// file's end then costs no more than one element.
template <typename Element, typename ReadOne>
bool ReadList(LibraryReader& library, size_t count, RecordLists lists, std::vector<Element>& list,
              ReadOne read_one) {
    Element skipped{};
    list.resize(lists == RecordLists::Keep ? count : 0);
    for (size_t i = 0; i < count; ++i) {
        Element& element = lists == RecordLists::Keep ? list[i] : skipped;
        const bool past_end = library.AtEnd();
        if (!read_one(element)) return false;
        if (past_end) {
            if (lists == RecordLists::Keep) std::fill(list.begin() + i + 1, list.end(), element);
            break;
        }
    }
    return true;
}

} // namespace

bool ReadSymbolRecord(LibraryReader& library, LibraryReader& names, LibraryReader& values,
                      const TextAreas& areas, SymbolRecord& record, RecordLists lists) {
    const size_t points = ListSize(ReadWordLE(library));
    const size_t four_values = ListSize(ReadWordLE(library));
    const size_t eight_values = ListSize(ReadWordLE(library));
    const size_t attributes = ListSize(ReadWordLE(library));
    record.x_extent = ReadWordLE(library);
    record.y_extent = ReadWordLE(library);

    ReadList(library, points, lists, record.points, [&](SymbolPoint& p) {
        p.x = ReadWordLE(library);
        p.y = ReadWordLE(library);
        return true;
    });
    ReadList(library, four_values, lists, record.four_values, [&](FourValueRecord& r) {
        r.x = ReadWordLE(library);
        r.y = ReadWordLE(library);
        r.a = ReadByte(library);
        r.b = ReadByte(library);
        return true;
    });
    ReadList(library, eight_values, lists, record.eight_values, [&](EightValueRecord& r) {
        for (int16_t& w : r.w)
            w = ReadWordLE(library);
        for (uint8_t& c : r.c)
            c = ReadByte(library);
        return true;
    });
    return ReadList(library, attributes, lists, record.attributes, [&](AttributeRecord& r) {
        for (int16_t& w : r.w)
            w = ReadWordLE(library);
        r.b1 = ReadByte(library);
        r.b2 = ReadByte(library);
        r.name_offset = ReadWordLE(library);
        r.value_offset = ReadWordLE(library);
        return ReadAreaWord(names, areas.name_area, r.name_offset, r.name) &&
               ReadAreaWord(values, areas.value_area, r.value_offset, r.value);
    });
}
