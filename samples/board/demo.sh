#!/usr/bin/env bash
# Builds the sample board library and turns it back into board designs.
#   bash samples/board/demo.sh <bin dir> <output dir>
set -euo pipefail
bin=$1
out=$2/board
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/PXLIB" "$out/PCBS" "$out/PARTS"

echo "== board library: $here/sample.txt"
"$bin/mkboardlib" "$here/sample.txt" "$out/PXLIB/SAMPLE.LIB"
cp "$out/PXLIB/SAMPLE.LIB" "$out/PARTS/SAMPLE.LIB"
cd "$out"

run() {
    echo
    echo "== kitsplay $*"
    "$bin/kitsplay" "$@"
    echo
}

# A bare name: the library is read from PXLIB and the design lands in PCBS,
# named as typed (on Linux; the Windows build upper-cases it).
run /B sample
# A page of the given size (board units) that is too small: placing stops
# where the page runs out.
run /B /P /X:2400 /Y:1800 PARTS/SAMPLE.LIB
mv PARTS/SAMPLE.ddf PARTS/SAMPLE-2400x1800.ddf
# With a folder the design lands beside the library; /P alone places every
# shape on a page of the smallest size that holds them all.
run /B /P PARTS/SAMPLE.LIB

echo "== designs written:"
for design in PCBS/sample.ddf PARTS/SAMPLE.ddf PARTS/SAMPLE-2400x1800.ddf; do
    printf '   %-28s %6d bytes, %d components\n' "$design" "$(wc -c <"$design")" \
        "$(grep -c '^\*C ' "$design" || true)"
done
