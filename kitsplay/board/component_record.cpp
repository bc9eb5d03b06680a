#include "board/component_record.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "support/decimal_text.h"
#include "support/write_text.h"

void AppendComponent(std::string& out, const PartEntry& part, int32_t cx, int32_t cy,
                     int16_t grid) {
    const void* end = std::memchr(part.name, '\0', sizeof(part.name));
    const std::string_view name(part.name,
                                end ? static_cast<size_t>(static_cast<const char*>(end) - part.name)
                                    : sizeof(part.name));
    out += "*C ";
    out += name;
    out += " / ";
    out += name;
    out += "\r\n";

    int32_t px = cx - part.xmin;
    px -= px % grid;
    int32_t py = cy - part.ymin;
    // Both texts sit 1.5 grid steps below the cursor row, whatever the
    // snapping does to the origin.
    int32_t text_y = (2 * static_cast<int32_t>(part.ymin) - 3 * grid) / 2 + py % grid;
    py -= py % grid;
    int16_t text_x = static_cast<int16_t>(static_cast<int16_t>(part.xmin + part.xmax) / 2);
    // The place of both texts and the rest of their fields, twice.
    char text[NumbersRoom(2, ",") + 16] = ",";
    char* text_end = WriteNumbers(text + 1, {text_x, text_y}, ",");
    const std::string_view text_rest = ",0,71,100,100";
    std::memcpy(text_end, text_rest.data(), text_rest.size());
    text_end += text_rest.size();
    AppendNumbers(out, {px, py}, ",");
    out += ",0";
    out.append(text, text_end);
    out.append(text, text_end);
    out += "\r\n0,0,0,0,0,-1,0\r\n";

    // Four pads to a line, whole lines at once.
    constexpr std::string_view kPad = "65535 ffffffff ";
    constexpr std::string_view kPadLine =
        "65535 ffffffff 65535 ffffffff 65535 ffffffff 65535 ffffffff \r\n";
    const int pins = std::max<int>(part.pin_count, 0);
    for (int line = 0; line < pins / 4; ++line)
        out += kPadLine;
    if (pins % 4 != 0) {
        out += kPadLine.substr(0, kPad.size() * static_cast<size_t>(pins % 4));
        out += "\r\n";
    }
    out += ";\r\n";
}

std::string FormatComponent(const PartEntry& part, int32_t cx, int32_t cy, int16_t grid) {
    std::string out;
    AppendComponent(out, part, cx, cy, grid);
    return out;
}
