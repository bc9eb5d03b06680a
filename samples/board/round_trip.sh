#!/usr/bin/env bash
# The library round trip through the shell: the sample board library becomes
# a design (kitsplay /B), the design a library again with Vantrel's
# Tools > Library > Compile (the real Vantrel.exe under Wine on a virtual
# display, driven from outside; the stand-in library compiler does the
# work), and that library the same design again.
#   bash samples/board/round_trip.sh <win build folder> <demo output folder>
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2/round_trip
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

export WINEPREFIX=$build/demo-wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
session() { bash "$top/cmake/wine-session.sh" "$1" "$WINEPREFIX"; }
trap 'session stop' EXIT
session start
DISPLAY=:$(cat "$WINEPREFIX.display")
export DISPLAY

echo "== the library round trip through the shell"
status=0
wine "$build/bin/round_trip_demo.exe" "$(winepath -w "$here/sample.txt")" 'C:\TessaronRig\Work' \
    </dev/null | tr -d '\r' || status=$?

rm -rf "$out"
mkdir -p "$out"
rig=$WINEPREFIX/drive_c/TessaronRig
cp -r "$rig/Work/FIRST" "$rig/Work/SECOND" "$out/"
cp "$rig/Libraries/SAMPLE.l55" "$rig/Suite/shapepak.log" "$out/" 2>/dev/null || true
echo "   the libraries, designs and the compiler's record are in $out"
exit $status
