#!/usr/bin/env bash
# Times one Design Manager pass over a log of 100,000 lines, best of several
# runs, against its limit of 20 ms, and prints the ratio: the window-free
# rules over the log's text on the native build, and, when the Windows build
# is there, the shell's whole pass (exclusive open, read, rules, paths taken
# over) under Wine.
#   bash bench/design_log.sh [native bin dir] [windows build dir]
#   (defaults: build/native/bin and build/win)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)
win=${2:-$root/build/win}

echo "Window-free pass, native:"
"$bin/design_log_pass_bench" 100000 20
if [ -x "$win/bin/design_log_check_bench.exe" ] && [ -x "$win/wine-run" ]; then
    echo
    echo "Whole pass of the shell, under Wine:"
    "$win/wine-run" "$win/bin/design_log_check_bench.exe" 100000 20
fi
