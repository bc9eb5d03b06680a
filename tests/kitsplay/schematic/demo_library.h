#pragma once
// The library of the golden sheets golden/demo.sch and golden/demo_placed.sch.

// Four symbols: two with points, records and attributes, one whose name fills
// all 13 bytes and one with nothing in it.
inline constexpr char kDemoLibrary[] = R"(
symbol RES
extent 200 50
point 0 25 40 25 40 10 160 10 160 40 40 40 40 25 160 25 200 25
four 0 25 1 0
four 200 25 2 0
attr 60 60 0 0 1 1 0 REF R?
attr 60 -20 0 0 1 0 0 VALUE 10k
symbol CAP
extent 100 100
point 0 50 45 50 45 0 45 100 55 0 55 100 55 50 100 50
four 0 50 1 0
four 100 50 2 0
attr 0 110 0 0 1 1 0 REF C?
attr 0 -20 0 0 1 0 0 TOL 5%
symbol ABCDEFGHIJKLM
extent 300 200
eight 0 0 300 200 0 1 0 255
four 0 100 1 128
symbol EMPTY
)";
