#include "schematic/record_reader.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Bytes of the record's fixed parts: the four counts and the two extents,
// and one element of each list (an attribute without its texts).
constexpr size_t kHeadBytes = 12;
constexpr size_t kPointBytes = 4;
constexpr size_t kFourValueBytes = 6;
constexpr size_t kEightValueBytes = 13;
constexpr size_t kAttributeBytes = 16;
static_assert(kHeadBytes <= kAttributeBytes && kEightValueBytes <= kAttributeBytes,
              "RecordBytes gathers no more than an attribute");

// A count of 0 or below is an empty list.
size_t ListSize(int16_t count) {
    return count > 0 ? static_cast<size_t>(count) : 0;
}

int16_t WordAt(const unsigned char* at) {
    return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

// The record's bytes, a part at a time, each of which must lie in the file:
// the first part missing marks the record cut, and the reads after it are
// not made.
class RecordBytes {
  public:
    explicit RecordBytes(LibraryReader& library) : library_(library) {}

    // The next size bytes, at most kAttributeBytes: in the reader's block
    // where they lie whole in it, else gathered across its end. Null, with
    // the record cut, when the file ends first.
    const unsigned char* Take(size_t size) {
        const unsigned char* bytes = nullptr;
        if (!cut_ && library_.Ahead(bytes) >= size) {
            library_.Skip(size);
            return bytes;
        }
        return Gather(size);
    }
    // The next size bytes when they all lie in the reader's block, else null
    // without a read.
    const unsigned char* TakeInBlock(size_t size) {
        const unsigned char* bytes = nullptr;
        if (cut_ || library_.Ahead(bytes) < size) return nullptr;
        library_.Skip(size);
        return bytes;
    }
    // Past size bytes; false, with the record cut, when the file ends first.
    bool Pass(size_t size) {
        while (size != 0 && !cut_) {
            const unsigned char* bytes = nullptr;
            const size_t ahead = library_.Ahead(bytes);
            if (ahead == 0) cut_ = true;
            const size_t passed = ahead < size ? ahead : size;
            library_.Skip(passed);
            size -= passed;
        }
        return !cut_;
    }

  private:
    const unsigned char* Gather(size_t size) {
        for (size_t i = 0; i < size && !cut_; ++i) {
            const int c = library_.Get();
            if (c == EOF) cut_ = true;
            gathered_[i] = static_cast<unsigned char>(c);
        }
        return cut_ ? nullptr : gathered_;
    }

    LibraryReader& library_;
    bool cut_ = false;
    unsigned char gathered_[kAttributeBytes];
};

// Whether an element of kSize bytes in the file has Element's own layout:
// its little-endian words and its bytes in field order with nothing
// between, as the points and the four-value elements have on a
// little-endian machine.
template <typename Element, size_t kSize> constexpr bool LaidOutAsInFile() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if constexpr (std::is_same_v<Element, SymbolPoint>)
        return sizeof(SymbolPoint) == kSize && offsetof(SymbolPoint, y) == 2;
    if constexpr (std::is_same_v<Element, FourValueRecord>)
        return sizeof(FourValueRecord) == kSize && offsetof(FourValueRecord, y) == 2 &&
               offsetof(FourValueRecord, a) == 4 && offsetof(FourValueRecord, b) == 5;
#endif
    return false;
}

// Reads count elements of size bytes each into list, each made by decode
// from its bytes; for Skip, only passes over them. Stops at the first
// element that is not whole: a count far beyond the file's end then costs
// one element.
template <size_t kSize, typename Element, typename Decode>
RecordRead ReadList(RecordBytes& bytes, size_t count, RecordLists lists, std::vector<Element>& list,
                    Decode decode) {
    list.clear();
    if (lists == RecordLists::Skip)
        return bytes.Pass(count * kSize) ? RecordRead::kWhole : RecordRead::kCut;
    // Most lists lie whole in the block: decoded there in one go, or only
    // copied where the element is laid out as the file holds it.
    list.reserve(count);
    if (const unsigned char* const all = bytes.TakeInBlock(count * kSize)) {
        if constexpr (LaidOutAsInFile<Element, kSize>()) {
            list.resize(count);
            // An empty list may have no storage at all.
            if (count != 0) std::memcpy(list.data(), all, count * kSize);
        } else {
            for (size_t i = 0; i < count; ++i)
                decode(all + i * kSize, list.emplace_back());
        }
        return RecordRead::kWhole;
    }
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* const at = bytes.Take(kSize);
        if (!at) return RecordRead::kCut;
        decode(at, list.emplace_back());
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

// An attribute of an earlier record as the next one of the list: its texts'
// storage serves again.
AttributeRecord& NextAttribute(std::vector<AttributeRecord>& list, size_t at,
                               std::vector<AttributeRecord>& spare) {
    if (at == list.size()) {
        if (spare.empty()) return list.emplace_back();
        list.push_back(std::move(spare.back()));
        spare.pop_back();
    }
    return list[at];
}

// Reads the attributes and their texts into the list's first elements and
// counts in kept those that stay; with Skip, only their texts are read, and
// none stays.
RecordRead ReadAttributes(RecordBytes& bytes, AreaWords& names, AreaWords& values, size_t count,
                          RecordLists lists, SymbolRecord& record, size_t& kept) {
    if (lists == RecordLists::Keep) record.attributes.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* const at = bytes.Take(kAttributeBytes);
        if (!at) return RecordRead::kCut;
        const int16_t name_offset = WordAt(at + 12);
        const int16_t value_offset = WordAt(at + 14);
        RecordRead read;
        if (lists == RecordLists::Skip) {
            read = TextRead(names.Check(name_offset));
            if (read == RecordRead::kWhole) read = TextRead(values.Check(value_offset));
        } else {
            AttributeRecord& r = NextAttribute(record.attributes, kept++, record.spare_attributes);
            for (size_t k = 0; k < 5; ++k)
                r.w[k] = WordAt(at + 2 * k);
            r.b1 = at[10];
            r.b2 = at[11];
            r.name_offset = name_offset;
            r.value_offset = value_offset;
            read = TextRead(names.Read(name_offset, r.name));
            if (read == RecordRead::kWhole) read = TextRead(values.Read(value_offset, r.value));
        }
        if (read != RecordRead::kWhole) return read;
    }
    return RecordRead::kWhole;
}

RecordRead ReadLists(RecordBytes& bytes, AreaWords& names, AreaWords& values, SymbolRecord& record,
                     RecordLists lists, size_t& kept_attributes) {
    record.points.clear();
    record.four_values.clear();
    record.eight_values.clear();
    const unsigned char* const head = bytes.Take(kHeadBytes);
    if (!head) return RecordRead::kCut;
    const size_t points = ListSize(WordAt(head));
    const size_t four_values = ListSize(WordAt(head + 2));
    const size_t eight_values = ListSize(WordAt(head + 4));
    const size_t attributes = ListSize(WordAt(head + 6));
    record.x_extent = WordAt(head + 8);
    record.y_extent = WordAt(head + 10);

    RecordRead read = ReadList<kPointBytes>(bytes, points, lists, record.points,
                                            [](const unsigned char* at, SymbolPoint& p) {
                                                p.x = WordAt(at);
                                                p.y = WordAt(at + 2);
                                            });
    if (read != RecordRead::kWhole) return read;
    read = ReadList<kFourValueBytes>(bytes, four_values, lists, record.four_values,
                                     [](const unsigned char* at, FourValueRecord& r) {
                                         r.x = WordAt(at);
                                         r.y = WordAt(at + 2);
                                         r.a = at[4];
                                         r.b = at[5];
                                     });
    if (read != RecordRead::kWhole) return read;
    read = ReadList<kEightValueBytes>(bytes, eight_values, lists, record.eight_values,
                                      [](const unsigned char* at, EightValueRecord& r) {
                                          for (size_t k = 0; k < 5; ++k)
                                              r.w[k] = WordAt(at + 2 * k);
                                          for (size_t k = 0; k < 3; ++k)
                                              r.c[k] = at[10 + k];
                                      });
    if (read != RecordRead::kWhole) return read;
    return ReadAttributes(bytes, names, values, attributes, lists, record, kept_attributes);
}

} // namespace

RecordRead ReadSymbolRecord(LibraryReader& library, AreaWords& names, AreaWords& values,
                            SymbolRecord& record, RecordLists lists) {
    RecordBytes bytes(library);
    size_t kept = 0;
    const RecordRead read = ReadLists(bytes, names, values, record, lists, kept);
    // The attributes past those kept, an earlier record's among them, wait
    // for a longer list.
    while (record.attributes.size() > kept) {
        record.spare_attributes.push_back(std::move(record.attributes.back()));
        record.attributes.pop_back();
    }
    return read;
}
