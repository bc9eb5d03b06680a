# shellcheck shell=bash
# What bench/board.sh and bench/schematic.sh share (sourced, not run): the
# programs, a work folder under the system's temp folder that is removed on
# exit, also on Ctrl-C, and the rows of figures. A row times a run in turn
# with its yardstick, one cp process that copies the same bytes (the file
# the run reads and the file it writes) into a folder, and shows the peak
# memory of each.
# The script sets builder (mkboardlib or mkschlib) and passes its arguments
# on; sets root, bin, work and pairs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)
pairs=${PAIRS:-31}
# shellcheck source=paired_runs.sh
source "$root/bench/paired_runs.sh"

for program in kitsplay kitsview peak_rss "$builder"; do
    if [ ! -x "$bin/$program" ]; then
        echo "$bin/$program is missing; build it first:" >&2
        echo "  cmake --preset native && cmake --build --preset native" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kitsplay-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
mkdir "$work/copy"

# Fails unless the folder of the work has room for the given number of KiB.
need_space_kib() {
    local free
    free=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
    if [ "$free" -lt "$1" ]; then
        echo "not enough room in $work: $1 KiB needed, $free KiB free" >&2
        return 1
    fi
}

kib() { echo $(($(stat -c %s "$1") / 1024)); }

# The heading of a table whose rows time PROGRAM; FIRST names the first column.
table_heading() {
    printf '%-15s %10s %10s %12s %9s %6s %12s %7s\n' "$2" "read KiB" "written KiB" \
        "$1 ms" "cp ms" ratio "$1 KiB" "cp KiB"
}

run_once() { "${run[@]}" >/dev/null; }
copy_once() { cp "${copied[@]}" "$work/copy/" >/dev/null; }

# measure LABEL INPUT OUTPUT COMMAND...: times COMMAND (run in the current
# folder, reading INPUT and writing OUTPUT) in turn with one cp of INPUT and
# OUTPUT, pairs times, and prints a row: the sizes of both files, the
# medians, the median of the pair ratios and the peak resident memory of one
# run of each.
measure() {
    local label=$1 run_us cp_us ratio run_kib cp_kib
    copied=("$2" "$3")
    shift 3
    run=("$@")
    if ! "${run[@]}" >/dev/null; then
        echo "failed: ${run[*]}" >&2
        exit 1
    fi
    # Waited for as a whole, so that no run is still going when a signal
    # ends the script and the work folder goes.
    read -r run_us cp_us ratio <<<"$(paired_medians run_once copy_once)"
    run_kib=$("$bin/peak_rss" "${run[@]}")
    cp_kib=$("$bin/peak_rss" cp "${copied[@]}" "$work/copy/")
    printf '%-15s %10d %10d %12.2f %9.2f %6s %12d %7d\n' "$label" "$(kib "${copied[0]}")" \
        "$(kib "${copied[1]}")" "${run_us}e-3" "${cp_us}e-3" "$ratio" "$run_kib" "$cp_kib"
}

table_footing() {
    echo "(ms: medians of $1 paired runs;"
    echo " ratio: the median of the pairs' $2 / cp;"
    echo " cp: one process copying the file read and the file written;"
    echo " KiB: peak resident memory of one run)"
}
