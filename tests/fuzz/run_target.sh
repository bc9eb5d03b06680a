#!/usr/bin/env bash
# One fuzz target's test, for CTest and long_run.sh.
#   run_target.sh regressions PROGRAM NAME FOLDER WORK   every saved input once
#   run_target.sh short PROGRAM NAME FOLDER WORK         a few seconds of fuzzing
#   run_target.sh long PROGRAM NAME FOLDER WORK RUNS     RUNS executions, or
#                                                        FUZZ_MAX_SECONDS when set
# FOLDER holds NAME.dict and regressions/NAME/; WORK holds seeds/NAME/ (made by
# make_fuzz_seeds), the growing corpus/NAME/ and artifacts/ (inputs that
# failed, named NAME-crash-..., NAME-leak-..., NAME-timeout-..., NAME-oom-...).
set -euo pipefail
mode=$1 program=$2 name=$3 folder=$4 work=$5
seconds=${FUZZ_SHORT_SECONDS:-5}

inputs=("$work/seeds/$name")
[ -d "$folder/regressions/$name" ] && inputs+=("$folder/regressions/$name")
mkdir -p "$work/corpus/$name" "$work/artifacts"
common=(-timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1
        -dict="$folder/$name.dict" -artifact_prefix="$work/artifacts/$name-")

case "$mode" in
    regressions) args=(-runs=0 "${common[@]}" "${inputs[@]}") ;;
    short) args=(-max_total_time="$seconds" "${common[@]}" "$work/corpus/$name" "${inputs[@]}") ;;
    long) args=(-runs="$6" -max_total_time="${FUZZ_MAX_SECONDS:-0}" "${common[@]}"
                "$work/corpus/$name" "${inputs[@]}") ;;
    *) echo "usage: $0 regressions|short|long PROGRAM NAME FOLDER WORK [RUNS]" >&2; exit 2 ;;
esac

# A target that fails or is interrupted ends before it can remove its folder
# (see tests/fuzz/common/fuzz_folder.h): its link here and what it names go.
"$program" "${args[@]}" &
pid=$!
status=0
wait "$pid" || status=$?
for link in "KPFUZZ${pid}_"*; do
    [ -L "$link" ] || continue
    rm -rf "$(readlink "$link")"
    rm -f "$link"
done
exit "$status"
