#pragma once
// The largest values kitsplay writes into a page, derived from its own
// limits. A page beyond them was not written by kitsplay; refusing it keeps
// every picture within what renderers draw.

#include <cstddef>
#include <cstdint>

// kitsplay's libraries hold at most 1499 parts, each at most 32767 points,
// pins and drawn items and 16-bit coordinates; page halves reach 48186 when
// the page is searched.
constexpr int64_t kMostParts = 1499;
constexpr int64_t kWidestPart = 65535;
constexpr int64_t kLargestGap = 400;
constexpr int64_t kLargestHalfPage = 48186;

// A searched board page goes on placing when it is full, a row of at most
// the tallest part and the gap further each time, so positions reach about
// 1499 rows beyond the page; a part's own coordinates and the grid snapping
// add less than two 16-bit spans.
constexpr int64_t kLargestCoordinate =
    kLargestHalfPage + kMostParts * (kWidestPart + kLargestGap) + 2 * kWidestPart;

// A symbol's point line: 32767 points "-32768,-32768" with commas between,
// ";" and CR LF. Every other line kitsplay writes itself is far shorter, and
// shape texts are read in pieces.
constexpr std::size_t kLongestLine = 32767 * 14 - 1 + 3;

// A sheet's frame is two grid steps larger than its page on every side.
constexpr int64_t kLargestFrame = kLargestHalfPage + 2 * 50;

// The text size kitsplay gives a component's name is 71.
constexpr int64_t kLargestTextSize = kWidestPart;

inline bool WithinReach(int64_t value, int64_t limit) {
    return value >= -limit && value <= limit;
}
