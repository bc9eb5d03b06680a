#!/usr/bin/env bash
# Loads the catalog of a 1,499-shape design (the most a library holds) in
# Debian's headless Chromium and reports its load time and the time of one
# search keystroke, each beside the limit a person notices and the ratio.
#   bash bench/kitsview_catalog.sh [bin dir]     (default: build/native/bin)
# Needs chromium, chromium-driver and python3-selenium (./run test installs
# them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
/usr/bin/python3 -c "import sys; sys.path.insert(0, '$root/tests/kitsview/browser')
import large_library; large_library.write('large.txt')"
"$bin/mkboardlib" large.txt LARGE.LIB
"$bin/kitsplay" /B /P ./LARGE.LIB >/dev/null
"$bin/kitsview" --catalog LARGE.ddf LARGE.html
/usr/bin/python3 "$root/bench/kitsview_catalog_load.py" "$work/LARGE.html"
