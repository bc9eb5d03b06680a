#!/usr/bin/env bash
# Times "kitsplay /C /P" (page searched) on generated symbol libraries of
# 100, 750 and 1499 symbols and, in turn with it, a plain cp of the same
# bytes: the library and the sheet it becomes. Prints the medians and the
# median ratio of the pairs.
#   bash bench/schematic.sh [bin dir]      (bin dir holds kitsplay and mkschlib;
#                                           default build/native/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build/native/bin}" && pwd)
pairs=${PAIRS:-31}
# shellcheck source=paired_runs.sh
source "$here/paired_runs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One symbol in mkschlib's description form; sizes vary with the index.
describe() {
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

copy_both() {
    cp PARTS/LIB.LIB copy.lib
    cp PARTS/LIB.sch copy.sch
}

decompile() { "$bin/kitsplay" /C /P PARTS/LIB.LIB >/dev/null; }

printf '%8s %10s %10s %12s %10s %7s\n' symbols "lib bytes" "sch bytes" "kitsplay us" "cp us" ratio
for count in 100 750 1499; do
    dir=$work/lib$count
    mkdir -p "$dir/PARTS"
    describe "$count" >"$dir/lib.txt"
    "$bin/mkschlib" "$dir/lib.txt" "$dir/PARTS/LIB.LIB"
    cd "$dir"
    read -r run_us cp_us ratio < <(paired_medians decompile copy_both)
    printf '%8d %10d %10d %12d %10d %7s\n' "$count" "$(wc -c <PARTS/LIB.LIB)" \
        "$(wc -c <PARTS/LIB.sch)" "$run_us" "$cp_us" "$ratio"
done
echo "(medians of $pairs paired runs; ratio: the median of the pairs' kitsplay / cp)"
