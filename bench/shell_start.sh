#!/usr/bin/env bash
# Times the start of the shell against a twin that shows the same window and
# does nothing else, and against a minimal dialog program.
#   bash bench/shell_start.sh [starts]     (default: 15 starts of each)
# Builds Vantrel.exe (preset win), the twin from the shell's own resource
# script and manifest, the minimal dialog and the timer, makes a private Wine
# prefix with an Xvfb display in build/bench-shell, and starts the three
# programs in turn. A start lasts from the creation of the process until its
# main window is visible and answers a message. Prints the median of each
# and the ratios shell/twin and shell/minimal. The shell starts with the Tip
# of the Day off and no last project, so that it shows only its main window.
starts=${1:-15}
source "$(dirname "$0")/shell_machine.sh"

wine "$out/start_timer.exe" "$starts" \
    "shell=$(windows_path "$root/build/win/bin/Vantrel.exe")" \
    "twin=$(windows_path "$out/shell_twin.exe")" \
    "minimal=$(windows_path "$out/minimal_dialog.exe")" | tr -d '\r' >"$out/starts.txt"

median() {
    awk -v name="$1" '$1 == name { print $2 }' "$out/starts.txt" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
shell=$(median shell)
twin=$(median twin)
minimal=$(median minimal)
awk -v s="$shell" -v t="$twin" -v m="$minimal" -v n="$starts" 'BEGIN {
    printf "median of %d starts: shell %.1f ms, twin %.1f ms, minimal %.1f ms\n", n, s / 1000, t / 1000, m / 1000
    printf "shell/twin %.2f, shell/minimal %.2f\n", s / t, s / m
}'
