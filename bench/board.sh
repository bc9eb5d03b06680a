#!/usr/bin/env bash
# Times the board run against a plain copy of the same bytes.
#   bash bench/board.sh [bin dir]     (default: build/native/bin)
# For libraries of 100, 750 and 1499 shapes it times "kitsplay /B /P" with a
# searched page, and "cp" of the library and of the design it writes, each
# the best of several runs, and prints the ratio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repeats=15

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

now() { date +%s%N; }

# Best wall time in microseconds of "$@" over the repeats.
best_of() {
    local best=0 start elapsed k
    for ((k = 0; k < repeats; k++)); do
        start=$(now)
        "$@" >/dev/null
        elapsed=$((($(now) - start) / 1000))
        if ((best == 0 || elapsed < best)); then best=$elapsed; fi
    done
    echo "$best"
}

copy_both() {
    cp "$work/P/LIB.LIB" "$work/copy.lib"
    cp "$work/P/LIB.ddf" "$work/copy.ddf"
}

decompile() { (cd "$work" && "$bin/kitsplay" /B /P P/LIB.LIB); }

printf '%7s %11s %11s %12s %12s %7s\n' shapes "library B" "design B" "kitsplay us" "cp us" ratio
for shapes in 100 750 1499; do
    mkdir -p "$work/P"
    describe "$shapes" >"$work/lib.txt"
    "$bin/mkboardlib" "$work/lib.txt" "$work/P/LIB.LIB"
    decompile >/dev/null
    run_us=$(best_of decompile)
    cp_us=$(best_of copy_both)
    printf '%7d %11d %11d %12d %12d %7s\n' "$shapes" "$(wc -c <"$work/P/LIB.LIB")" \
        "$(wc -c <"$work/P/LIB.ddf")" "$run_us" "$cp_us" \
        "$(awk -v a="$run_us" -v b="$cp_us" 'BEGIN { printf "%.2f", a / b }')"
done
