#!/usr/bin/env bash
# Measures the processor time the shell takes while nothing happens, and the
# same for its twin (the same window doing nothing) as the floor under Wine.
#   bash bench/shell_idle.sh [seconds]     (default: 30)
# Starts each program in the private Wine prefix of shell_machine.sh, the
# shell with the Design Manager on (its log file absent), waits for the main
# window, and reads the run time of the program's threads and of the
# prefix's wineserver from /proc before and after the interval. Prints each
# as a share of one core.
seconds=${1:-30}
design_manager=1
source "$(dirname "$0")/shell_machine.sh"

# Nanoseconds on a processor, all threads of the given processes together.
run_time() {
    local pid total=0 task
    for pid in "$@"; do
        for task in /proc/"$pid"/task/*/schedstat; do
            total=$((total + $(cut -d' ' -f1 "$task" 2>/dev/null || echo 0)))
        done
    done
    echo "$total"
}

# measure NAME PROGRAM: starts the program, times the idle interval, ends it.
measure() {
    local name=$1 program=$2 pids servers before server_before start after server_after elapsed
    wine "$program" >/dev/null 2>&1 &
    xdotool search --sync --onlyvisible --name '^Vantrel - \[' >/dev/null
    pids=$(program_pids "$(basename "$program")")
    servers=$(program_pids wineserver64)
    [ -n "$pids" ] || { echo "$name is not running" >&2; exit 1; }
    # shellcheck disable=SC2086
    before=$(run_time $pids) server_before=$(run_time $servers)
    start=$(date +%s%N)
    sleep "$seconds"
    # shellcheck disable=SC2086
    after=$(run_time $pids) server_after=$(run_time $servers)
    elapsed=$(($(date +%s%N) - start))
    awk -v n="$name" -v s=$((after - before)) -v w=$((server_after - server_before)) \
        -v e="$elapsed" 'BEGIN {
        printf "%-5s over %.1f s idle: %6.2f ms = %.3f %% of one core; wineserver %6.2f ms = %.3f %%\n",
            n, e / 1e9, s / 1e6, 100 * s / e, w / 1e6, 100 * w / e
    }'
    wine taskkill /im "$(basename "$program")" >/dev/null 2>&1 || true
    wait
}

measure shell "$root/build/win/bin/Vantrel.exe"
measure twin "$out/shell_twin.exe"
