#!/usr/bin/env bash
# Runs every fuzz target for a long time, up to four at once, and keeps each
# input that made a target fail as a new regression case beside the target
# (FOLDER/regressions/NAME/), which the regression tests then run for good.
#
#   bash tests/fuzz/long_run.sh [RUNS [NAME...]]
#
# RUNS: executions per target (default 10000000); NAME: only these targets.
# FUZZ_JOBS sets how many targets run at once (default 4), FUZZ_WORKERS how
# many processes share each target's RUNS and corpus (default 1; the cores
# used are FUZZ_JOBS times FUZZ_WORKERS), FUZZ_MAX_SECONDS a time limit per
# target for the slow ones (default none). Prints one line per
# target: executions, seconds, executions per second and the inputs kept.
# Logs are in build/fuzz/fuzz/long/NAME.WORKER.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs=${1:-10000000}
[ $# -gt 0 ] && shift
wanted=("$@")
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 >/dev/null
work=$root/build/fuzz/fuzz
mkdir -p "$work/long"
"$root/build/fuzz/bin/make_fuzz_seeds" "$root" "$work/seeds"

run_one() {
    local name=$1 program=$2 folder=$3
    local workers=${FUZZ_WORKERS:-1} start=$SECONDS status=0 worker
    rm -f "$work/artifacts/$name-"* "$work/long/$name".*log
    for ((worker = 1; worker <= workers; ++worker)); do
        (cd "$work/long" &&
            bash "$root/tests/fuzz/run_target.sh" long "$program" "$name" "$folder" "$work" \
                $(((runs + workers - 1) / workers))) >"$work/long/$name.$worker.log" 2>&1 &
    done
    for ((worker = 1; worker <= workers; ++worker)); do
        wait -n || status=$?
    done
    local seconds=$((SECONDS - start)) kept=()
    local executions
    executions=$(cat "$work/long/$name".*.log |
        sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ n += $1 } END { print n }')
    local artifact
    for artifact in "$work/artifacts/$name-"*; do
        [ -e "$artifact" ] || continue
        mkdir -p "$folder/regressions/$name"
        local kept_name=${artifact##*/$name-}
        mv "$artifact" "$folder/regressions/$name/$kept_name"
        kept+=("$folder/regressions/$name/$kept_name")
    done
    printf '%-16s %12s executions %7d s %9s/s  status %d  kept: %s\n' "$name" "${executions:-?}" \
        "$seconds" "$(( ${executions:-0} / (seconds > 0 ? seconds : 1) ))" "$status" \
        "${kept[*]:-none}"
}

while read -r name program folder; do
    [ -n "$name" ] || continue
    if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then continue; fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_one "$name" "$program" "$folder" &
done <"$work/targets.txt"
wait
