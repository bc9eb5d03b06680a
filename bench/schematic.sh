#!/usr/bin/env bash
# Times the schematic run against one plain copy of the same bytes.
#   bash bench/schematic.sh [bin dir]     (default: build/native/bin)
# "kitsplay /C /P" with a searched page, in turn with one cp process that
# copies the library and the sheet it writes, on libraries of 100, 750 and
# 1499 symbols of two kinds: uniform symbols (two pins, three short
# attributes) and varied ones (up to 200 pins, up to 20 attributes, texts
# up to 63 characters). Then kitsview drawing each 1499-symbol sheet, in
# turn with one cp of the sheet and the picture. Prints the medians, the
# median ratio of the pairs and the peak memory; PAIRS (default 31) sets
# the pairs per row. The files live in the system's temp folder ($TMPDIR or
# /tmp) and are removed on exit.
export LC_ALL=C
builder=mkschlib
# shellcheck source=page_bench.sh
source "$(dirname "$0")/page_bench.sh" "$@"

# COUNT symbols in mkschlib's description form; sizes vary with the index.
describe_uniform() {
    awk -v count="$1" 'BEGIN {
        for (i = 1; i <= count; i++) {
            w = 100 + (i * 37) % 500; h = 100 + (i * 53) % 400
            printf "symbol S%05d\nextent %d %d\n", i, w, h
            printf "point 0 0 %d 0 %d %d 0 %d 0 0 %d %d\n", w, w, h, h, w / 2, h / 2
            printf "four 0 %d 1 0\nfour %d %d 2 2\nfour %d 0 3 3\n", h / 2, w, h / 2, w / 2
            printf "eight 10 10 %d %d 0 1 0 0\neight 20 %d %d 20 0 2 1 0\n", w - 10, h - 10, h, w
            printf "attr 0 %d 0 0 1 1 0 REF U%d\n", h + 20, i
            printf "attr 0 -40 0 0 1 1 0 VALUE V%d\n", i % 97
            printf "attr 0 -80 0 0 1 0 0 PACKAGE P%d\n", i % 13
        }
    }'
}

# COUNT symbols of every size, drawn from a fixed pseudo-random sequence (the
# same on every awk): 2 to 200 pins around a square body, most of them few;
# an outline with up to 30 more points; up to 8 drawn items; 3 to 20
# attributes, names of up to 55 characters and values of up to 63. The values
# come from a pool of 320 besides the references, so that the library's
# value area stays within its 32 KB.
describe_varied() {
    awk -v count="$1" '
        function random() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
        # A text of LENGTH characters that starts with HEAD, without blanks.
        function text(head, length_, k,   t) {
            t = head
            while (length(t) < length_) t = t substr(filler, 1 + (k + length(t)) % 40, 1)
            return substr(t, 1, length_)
        }
        BEGIN {
            seed = 20270102
            filler = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./"
            for (k = 0; k < 30; k++) names[k] = text("FIELD" k "_", 8 + (k * 19) % 56, k)
            for (k = 0; k < 320; k++) values[k] = text("V" k "_", 8 + (k * 37) % 56, k)
            for (i = 1; i <= count; i++) {
                u = random(); pins = 2 + int(u * u * u * 199)
                side = int((pins + 3) / 4); s = 20 * (side + 1)
                printf "symbol V%05d\nextent %d %d\n", i, s, s
                line = "point 0 0 " s " 0 " s " " s " 0 " s " 0 0"
                extra = int(random() * 31)
                for (k = 0; k < extra; k++)
                    line = line " " int(random() * s) " " int(random() * s)
                print line
                for (j = 0; j < pins; j++) {
                    at = 20 * (int(j / 4) + 1); edge = j % 4
                    if (edge == 0) printf "four 0 %d %d 0\n", at, j + 1
                    else if (edge == 1) printf "four %d %d %d 2\n", s, at, j + 1
                    else if (edge == 2) printf "four %d %d %d 1\n", at, s, j + 1
                    else printf "four %d 0 %d 3\n", at, j + 1
                }
                items = int(random() * 9)
                for (k = 0; k < items; k++)
                    printf "eight %d %d %d %d 0 %d %d 0\n", int(random() * s), int(random() * s),
                        int(random() * s), int(random() * s), 1 + k % 3, k % 2
                printf "attr 0 %d 0 0 1 1 0 REF U%d\n", s + 20, i
                attributes = 3 + int(random() * 18)
                for (k = 1; k < attributes; k++)
                    printf "attr 0 %d 0 0 1 %d 0 %s %s\n", -40 * k, k < 3,
                        k == 1 ? "VALUE" : k == 2 ? "PACKAGE" : names[int(random() * 30)],
                        values[int(random() * 320)]
            }
        }'
}

cd "$work"
pictures=()
echo "kitsplay /C /P against one cp of the library and the sheet"
table_heading kitsplay symbols
for kind in uniform varied; do
    for count in 100 750 1499; do
        rm -rf PARTS
        mkdir PARTS
        "describe_$kind" "$count" >lib.txt
        "$bin/mkschlib" lib.txt PARTS/LIB.LIB
        measure "$count $kind" PARTS/LIB.LIB PARTS/LIB.sch "$bin/kitsplay" /C /P PARTS/LIB.LIB
    done
    # The picture while the sheet of 1499 symbols is there.
    pictures+=("$(measure "1499 $kind" PARTS/LIB.sch PARTS/LIB.svg \
        "$bin/kitsview" PARTS/LIB.sch PARTS/LIB.svg)")
done
table_footing "$pairs" kitsplay

echo
echo "kitsview drawing the sheet against one cp of the sheet and the picture"
table_heading kitsview symbols
printf '%s\n' "${pictures[@]}"
table_footing "$pairs" kitsview
