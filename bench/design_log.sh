#!/usr/bin/env bash
# Times one Design Manager pass, best of several runs, against its limit,
# and prints the ratio: the window-free rules over the text of a log of
# 100,000 lines (20 ms) on the native build and, when the Windows build is
# there, the shell's whole pass (exclusive open, read, rules, paths taken
# over) under Wine over the largest log it reads, 12,000 lines just under
# 1 MB (5 ms), and over a log of 64 GB that it does not read and cannot
# delete (5 ms).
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
    "$win/wine-run" "$win/bin/design_log_check_bench.exe" 12000 5
    "$win/wine-run" "$win/bin/design_log_check_bench.exe" huge 5
fi
