#include "schematic/record_reader.h"

#include "schematic/area_text.h"

namespace {

// A count of 0 or below is an empty list.
size_t ListSize(int16_t count) {
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// The record's numbers, each of which must lie in the file: the first one
// missing marks the record cut, and the reads after it are not made.
class RecordFields {
  public:
    explicit RecordFields(LibraryReader& library) : library_(library) {}

    int16_t Word() {
        const int low = Byte(), high = Byte();
        return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    uint8_t Byte() {
        const int c = cut_ ? EOF : library_.Get();
        if (c == EOF) cut_ = true;
        return static_cast<uint8_t>(c);
    }
    bool cut() const { return cut_; }

  private:
    LibraryReader& library_;
    bool cut_ = false;
};

// Reads count elements with read_one, which returns the element's result;
// kept in list, or, for Skip, only read. Stops at the first element that is
// not whole: a count far beyond the file's end then costs one element.
template <typename Element, typename ReadOne>
RecordRead ReadList(size_t count, RecordLists lists, std::vector<Element>& list, ReadOne read_one) {
    list.clear();
    if (lists == RecordLists::Keep) list.reserve(count);
    Element skipped{};
    for (size_t i = 0; i < count; ++i) {
        Element& element = lists == RecordLists::Keep ? list.emplace_back() : skipped;
        const RecordRead read = read_one(element);
        if (read != RecordRead::kWhole) return read;
    }
    return RecordRead::kWhole;
}

RecordRead TextRead(AreaWord word) {
    switch (word) {
    case AreaWord::kRead:
        return RecordRead::kWhole;
    case AreaWord::kCut:
        return RecordRead::kCut;
    case AreaWord::kTooLong:
        break;
    }
    return RecordRead::kTextTooLong;
}

} // namespace

RecordRead ReadSymbolRecord(LibraryReader& library, LibraryReader& names, LibraryReader& values,
                            const TextAreas& areas, SymbolRecord& record, RecordLists lists) {
    RecordFields fields(library);
    const auto whole = [&fields] { return fields.cut() ? RecordRead::kCut : RecordRead::kWhole; };
    const size_t points = ListSize(fields.Word());
    const size_t four_values = ListSize(fields.Word());
    const size_t eight_values = ListSize(fields.Word());
    const size_t attributes = ListSize(fields.Word());
    record.x_extent = fields.Word();
    record.y_extent = fields.Word();
    record.points.clear();
    record.four_values.clear();
    record.eight_values.clear();
    record.attributes.clear();
    if (fields.cut()) return RecordRead::kCut;

    RecordRead read = ReadList(points, lists, record.points, [&](SymbolPoint& p) {
        p.x = fields.Word();
        p.y = fields.Word();
        return whole();
    });
    if (read != RecordRead::kWhole) return read;
    read = ReadList(four_values, lists, record.four_values, [&](FourValueRecord& r) {
        r.x = fields.Word();
        r.y = fields.Word();
        r.a = fields.Byte();
        r.b = fields.Byte();
        return whole();
    });
    if (read != RecordRead::kWhole) return read;
    read = ReadList(eight_values, lists, record.eight_values, [&](EightValueRecord& r) {
        for (int16_t& w : r.w)
            w = fields.Word();
        for (uint8_t& c : r.c)
            c = fields.Byte();
        return whole();
    });
    if (read != RecordRead::kWhole) return read;
    return ReadList(attributes, lists, record.attributes, [&](AttributeRecord& r) {
        for (int16_t& w : r.w)
            w = fields.Word();
        r.b1 = fields.Byte();
        r.b2 = fields.Byte();
        r.name_offset = fields.Word();
        r.value_offset = fields.Word();
        if (fields.cut()) return RecordRead::kCut;
        const RecordRead name =
            TextRead(ReadAreaWord(names, areas.name_area, r.name_offset, r.name));
        if (name != RecordRead::kWhole) return name;
        return TextRead(ReadAreaWord(values, areas.value_area, r.value_offset, r.value));
    });
}
