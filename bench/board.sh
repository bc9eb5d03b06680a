#!/usr/bin/env bash
# Times the board run against a plain copy of the same bytes.
#   bash bench/board.sh [bin dir]     (default: build/native/bin)
# For libraries of 100, 750 and 1499 shapes it times "kitsplay /B /P" with a
# searched page and, in turn with it, "cp" of the library and of the design
# it writes, and prints the medians and the median ratio of the pairs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pairs=${PAIRS:-31}
# shellcheck source=paired_runs.sh
source "$root/bench/paired_runs.sh"

# A 16-pin package with an outline, a pin-1 arc and two attributes.
describe() {
    local shapes=$1 i pin
    for ((i = 0; i < shapes; i++)); do
        echo "shape DIP16-$i"
        echo "header DIP16-$i"
        echo "header 0 0 0 0 0 100"
        echo "header 0.000000"
        echo "outline -400 -150 400 -150 400 150 -400 150 -400 -150"
        for ((pin = 0; pin < 8; pin++)); do
            echo "pad 1 0 ffffffff $((pin * 100 - 350)) -200 $((pin + 1))"
            echo "pad 1 0 ffffffff $((350 - pin * 100)) 200 $((pin + 9))"
        done
        echo "arc -400 0 50 17280 11520"
        echo "attr VALUE=?"
        echo "attr PACKAGE=DIP16"
    done
}

copy_both() {
    cp "$work/P/LIB.LIB" "$work/copy.lib"
    cp "$work/P/LIB.ddf" "$work/copy.ddf"
}

# The script works in $work, so that the run needs no shell of its own.
decompile() { "$bin/kitsplay" /B /P P/LIB.LIB >/dev/null; }
cd "$work"

printf '%7s %11s %11s %12s %10s %7s\n' shapes "library B" "design B" "kitsplay us" "cp us" ratio
for shapes in 100 750 1499; do
    mkdir -p "$work/P"
    describe "$shapes" >"$work/lib.txt"
    "$bin/mkboardlib" "$work/lib.txt" "$work/P/LIB.LIB"
    read -r run_us cp_us ratio < <(paired_medians decompile copy_both)
    printf '%7d %11d %11d %12d %10d %7s\n' "$shapes" "$(wc -c <"$work/P/LIB.LIB")" \
        "$(wc -c <"$work/P/LIB.ddf")" "$run_us" "$cp_us" "$ratio"
done
echo "(medians of $pairs paired runs; ratio: the median of the pairs' kitsplay / cp)"
