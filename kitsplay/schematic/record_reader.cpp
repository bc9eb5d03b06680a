#include "schematic/record_reader.h"

#include "schematic/area_text.h"
#include "support/binread.h"

namespace {

// A count of 0 or below is an empty list.
size_t ListSize(int16_t count) {
    return count > 0 ? static_cast<size_t>(count) : 0;
}

} // namespace

bool ReadSymbolRecord(LibraryReader& library, LibraryReader& names, LibraryReader& values,
                      const TextAreas& areas, SymbolRecord& record) {
    const size_t points = ListSize(ReadWordLE(library));
    const size_t four_values = ListSize(ReadWordLE(library));
    const size_t eight_values = ListSize(ReadWordLE(library));
    const size_t attributes = ListSize(ReadWordLE(library));
    record.x_extent = ReadWordLE(library);
    record.y_extent = ReadWordLE(library);

    record.points.resize(points);
    for (SymbolPoint& p : record.points) {
        p.x = ReadWordLE(library);
        p.y = ReadWordLE(library);
    }
    record.four_values.resize(four_values);
    for (FourValueRecord& r : record.four_values) {
        r.x = ReadWordLE(library);
        r.y = ReadWordLE(library);
        r.a = ReadByte(library);
        r.b = ReadByte(library);
    }
    record.eight_values.resize(eight_values);
    for (EightValueRecord& r : record.eight_values) {
        for (int16_t& w : r.w)
            w = ReadWordLE(library);
        for (uint8_t& c : r.c)
            c = ReadByte(library);
    }
    record.attributes.resize(attributes);
    for (AttributeRecord& r : record.attributes) {
        for (int16_t& w : r.w)
            w = ReadWordLE(library);
        r.b1 = ReadByte(library);
        r.b2 = ReadByte(library);
        r.name_offset = ReadWordLE(library);
        r.value_offset = ReadWordLE(library);
        if (!ReadAreaWord(names, areas.name_area, r.name_offset, r.name) ||
            !ReadAreaWord(values, areas.value_area, r.value_offset, r.value))
            return false;
    }
    return true;
}
