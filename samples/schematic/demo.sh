#!/usr/bin/env bash
# Builds the sample symbol library and turns it back into schematic sheets.
#   bash samples/schematic/demo.sh <bin dir> <output dir>
set -euo pipefail
bin=$1
out=$2/schematic
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/QLLIB" "$out/SCH" "$out/PARTS" "$out/SETUP/SYMBOLS" "$out/SETUP/SHEETS"

echo "== symbol library: $here/basic.txt"
"$bin/mkschlib" "$here/basic.txt" "$out/QLLIB/BASIC.LIB"
cp "$out/QLLIB/BASIC.LIB" "$out/PARTS/BASIC.LIB"
cp "$out/QLLIB/BASIC.LIB" "$out/SETUP/SYMBOLS/BASIC.LIB"
printf 'LIBPA = SYMBOLS\r\nSCHPA = SHEETS\r\n' >"$out/SETUP/QUILN.SET"

run() {
    echo
    echo "== kitsplay $*"
    "$bin/kitsplay" "$@"
    echo
}

cd "$out"
# A bare name: the library is read from QLLIB and the sheet lands in SCH,
# named as typed, holding the symbol definitions only.
run /C basic
# With a folder the sheet lands beside the library; /P alone places every
# symbol on a page of the smallest size that holds them all.
run /C /P PARTS/BASIC.LIB
# QUILN.SET in the current folder names the library and sheet folders. The
# page given here is too small: placing stops where it runs out.
cd SETUP
run /C /P /X:2000 /Y:1400 basic
cd ..

echo "== sheets written:"
for sheet in SCH/basic.sch PARTS/BASIC.sch SETUP/SHEETS/basic.sch; do
    printf '   %-24s %6d bytes, %d symbols defined, %d placed\n' "$sheet" "$(wc -c <"$sheet")" \
        "$(grep -c '^\*S' "$sheet" || true)" "$(grep -c '^\*C ' "$sheet" || true)"
done
