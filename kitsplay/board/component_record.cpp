#include "board/component_record.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "support/decimal_text.h"

namespace {

// Four pads to a line.
constexpr std::string_view kPad = "65535 ffffffff ";
constexpr std::string_view kPadLine =
    "65535 ffffffff 65535 ffffffff 65535 ffffffff 65535 ffffffff \r\n";
// The bytes of a record besides its two names and its pad lines, at most:
// under 64 of fixed text and the room of its three pairs of numbers.
constexpr size_t kRecordRoom = 64 + 3 * NumbersRoom(2, ",");

char* Put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

} // namespace

void AppendComponent(std::string& out, const PartEntry& part, int32_t cx, int32_t cy,
                     int16_t grid) {
    const void* end = std::memchr(part.name, '\0', sizeof(part.name));
    const std::string_view name(part.name,
                                end ? static_cast<size_t>(static_cast<const char*>(end) - part.name)
                                    : sizeof(part.name));
    const size_t pins = static_cast<size_t>(std::max<int>(part.pin_count, 0));
    const size_t pad_bytes =
        pins / 4 * kPadLine.size() + (pins % 4 ? pins % 4 * kPad.size() + 2 : 0);

    int32_t px = cx - part.xmin;
    px -= px % grid;
    int32_t py = cy - part.ymin;
    // Both texts sit 1.5 grid steps below the cursor row, whatever the
    // snapping does to the origin.
    int32_t text_y = (2 * static_cast<int32_t>(part.ymin) - 3 * grid) / 2 + py % grid;
    py -= py % grid;
    int16_t text_x = static_cast<int16_t>(static_cast<int16_t>(part.xmin + part.xmax) / 2);

    // Written in place, in room for its longest form, and cut to what it
    // took: the text grows once per record.
    const size_t start = out.size();
    out.resize(start + kRecordRoom + 2 * name.size() + pad_bytes);
    char* at = out.data() + start;
    at = Put(at, "*C ");
    at = Put(at, name);
    at = Put(at, " / ");
    at = Put(at, name);
    at = Put(at, "\r\n");
    at = WriteNumbers(at, ',', px, py);
    at = Put(at, ",0");
    // The place of both texts and the rest of their fields, twice.
    for (int text = 0; text < 2; ++text) {
        at = Put(at, ",");
        at = WriteNumbers(at, ',', text_x, text_y);
        at = Put(at, ",0,71,100,100");
    }
    at = Put(at, "\r\n0,0,0,0,0,-1,0\r\n");
    for (size_t line = 0; line < pins / 4; ++line)
        at = Put(at, kPadLine);
    if (pins % 4 != 0) {
        at = Put(at, kPadLine.substr(0, kPad.size() * (pins % 4)));
        at = Put(at, "\r\n");
    }
    at = Put(at, ";\r\n");
    out.resize(static_cast<size_t>(at - out.data()));
}
