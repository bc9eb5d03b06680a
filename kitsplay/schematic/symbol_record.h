#pragma once
// One symbol of a schematic library as its binary record holds it. Bytes are
// unsigned, words signed.

#include <cstdint>
#include <string>
#include <vector>

struct SymbolPoint {
    int16_t x, y;
};

struct FourValueRecord {
    int16_t x, y;
    uint8_t a, b;
};

struct EightValueRecord {
    int16_t w[5];
    uint8_t c[3];
};

struct AttributeRecord {
    int16_t w[5];
    uint8_t b1, b2;
    int16_t name_offset, value_offset; // into the name and value areas
    std::string name, value;           // the texts found there
};

struct SymbolRecord {
    int16_t x_extent, y_extent; // measured from the symbol's origin
    std::vector<SymbolPoint> points;
    std::vector<FourValueRecord> four_values;
    std::vector<EightValueRecord> eight_values;
    std::vector<AttributeRecord> attributes;
    // Attributes of earlier records read into this one, beyond its own: the
    // reader fills them first, so that their texts need no new storage.
    std::vector<AttributeRecord> spare_attributes{};
};
