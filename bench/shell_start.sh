#!/usr/bin/env bash
# Times the start of the shell against a twin that shows the same window and
# does nothing else, and against a minimal dialog program.
#   bash bench/shell_start.sh [starts]     (default: 41 starts of each)
# Builds Vantrel.exe (preset win), the twin from the shell's own resource
# script and manifest, the minimal dialog and the timer, makes a private Wine
# prefix with an Xvfb display in build/bench-shell, and starts the three
# programs in turn. A start lasts from the creation of the process until its
# main window is visible and answers a message. Prints the median of each,
# and the medians of the ratios shell/twin and shell/minimal in each round. The shell starts with the Tip
# of the Day off and no last project, so that it shows only its main window.
starts=${1:-41}
source "$(dirname "$0")/shell_machine.sh"

wine "$out/start_timer.exe" "$starts" \
    "shell=$(windows_path "$root/build/win/bin/Vantrel.exe")" \
    "twin=$(windows_path "$out/shell_twin.exe")" \
    "minimal=$(windows_path "$out/minimal_dialog.exe")" | tr -d '\r' >"$out/starts.txt"

# Medians of each program, and of the ratios within each round: a round's
# three starts follow each other closely, so that a passing load on the
# machine weighs on all three alike.
awk '
    { t[$1, ++n[$1]] = $2 }
    function median(values, count,    i, j, x) {
        for (i = 2; i <= count; i++)
            for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
                x = values[j]; values[j] = values[j - 1]; values[j - 1] = x
            }
        return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    END {
        rounds = n["shell"]
        for (k = 1; k <= rounds; k++) {
            s[k] = t["shell", k]; w[k] = t["twin", k]; m[k] = t["minimal", k]
            rt[k] = t["shell", k] / t["twin", k]; rm[k] = t["shell", k] / t["minimal", k]
        }
        printf "median of %d starts: shell %.1f ms, twin %.1f ms, minimal %.1f ms\n", rounds,
            median(s, rounds) / 1000, median(w, rounds) / 1000, median(m, rounds) / 1000
        printf "median ratio of the rounds: shell/twin %.2f, shell/minimal %.2f\n",
            median(rt, rounds), median(rm, rounds)
    }' "$out/starts.txt"
