#!/usr/bin/env bash
# Times the board run against one plain copy of the same bytes.
#   bash bench/board.sh [bin dir]     (default: build/native/bin)
# "kitsplay /B /P" with a searched page, in turn with one cp process that
# copies the library and the design it writes: on libraries of 100, 750 and
# 1499 16-pin packages, and of 1499 large packages that make a library of
# about 30 MB and about 300 MB. Then kitsview drawing the design of the 1499
# 16-pin packages, in turn with one cp of the design and the picture.
# Prints the medians, the median ratio of the pairs and the peak memory.
# PAIRS (default 31) sets the pairs per row, LARGE_PAIRS (default 11) those
# of the two large libraries, which copy about 70 MB and 650 MB a run.
# The files (up to about 1.3 GB) live in the system's temp folder ($TMPDIR or
# /tmp) and are removed on exit.
export LC_ALL=C
builder=mkboardlib
# shellcheck source=page_bench.sh
source "$(dirname "$0")/page_bench.sh" "$@"
large_pairs=${LARGE_PAIRS:-11}

# A library of SHAPES packages in mkboardlib's description form: a header,
# an outline of LINES lines inside 800 x 300, PADS pads in two rows (an even
# number), a pin-1 arc and two attributes. With 16 pads and one outline line
# it is a 16-pin DIP.
describe() {
    awk -v shapes="$1" -v pads="$2" -v lines="$3" 'BEGIN {
        half = pads / 2
        for (i = 0; i < shapes; i++) {
            name = (pads == 16 ? "DIP16-" : "PKG-") i
            printf "shape %s\nheader %s\nheader 0 0 0 0 0 100\nheader 0.000000\n", name, name
            for (k = 1; k < lines; k++)
                printf "outline %d -150 %d 150 %d -150 %d 150\n", (k * 13) % 800 - 400,
                    (k * 29) % 800 - 400, (k * 31) % 800 - 400, (k * 37) % 800 - 400
            print "outline -400 -150 400 -150 400 150 -400 150 -400 -150"
            for (pin = 0; pin < half; pin++) {
                x = (pin % 8) * 100 - 350
                printf "pad 1 0 ffffffff %d -200 %d\n", x, pin + 1
                printf "pad 1 0 ffffffff %d 200 %d\n", -x, pin + half + 1
            }
            print "arc -400 0 50 17280 11520"
            print "attr VALUE=?"
            printf "attr PACKAGE=%s\n", pads == 16 ? "DIP16" : "PKG" pads
        }
    }'
}

# The library in P/LIB.LIB, built straight from the description.
build_library() {
    rm -rf "$work/P"
    mkdir "$work/P"
    "$bin/mkboardlib" <(describe "$@") "$work/P/LIB.LIB"
}

# The script works in $work, so that the run needs no shell of its own.
cd "$work"
decompile=("$bin/kitsplay" /B /P P/LIB.LIB)

echo "kitsplay /B /P against one cp of the library and the design"
table_heading kitsplay shapes
for shapes in 100 750 1499; do
    build_library "$shapes" 16 1
    measure "$shapes" P/LIB.LIB P/LIB.ddf "${decompile[@]}"
done
# The picture while the design of 1499 packages is there.
picture=$(measure 1499 P/LIB.ddf P/LIB.svg "$bin/kitsview" P/LIB.ddf P/LIB.svg)

# Large packages of about 20 KB and 200 KB; the 300 MB library, its design
# and the copies need about four and a half times the library.
pairs=$large_pairs
for size in "200 400 30" "2000 4000 300"; do
    read -r pads lines mb <<<"$size"
    rm -rf "$work/P" "$work/copy"/*
    need_space_kib $((mb * 5 * 1024)) || continue
    build_library 1499 "$pads" "$lines"
    measure "1499 ($mb MB)" P/LIB.LIB P/LIB.ddf "${decompile[@]}"
done
rm -rf "$work/P" "$work/copy"/*
table_footing "${PAIRS:-31} (large libraries: $large_pairs)" kitsplay

echo
echo "kitsview drawing the design against one cp of the design and the picture"
table_heading kitsview shapes
echo "$picture"
table_footing "${PAIRS:-31}" kitsview
