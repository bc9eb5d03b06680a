#!/usr/bin/env bash
# A long run of the shell with the Design Manager on, a stand-in appending to
# its log every 100 ms and a driver switching tabs, editing and saving
# (bench/shell_soak/soak_driver.cpp says what it checks). The shell's
# handles and windows are read from outside by the driver, its memory from
# /proc by this script. Wine keeps a process's GDI objects inside the process
# and does not count them for others: a GDI leak shows as memory growth.
#   bash bench/shell_soak.sh [seconds]     (default: 300)
# Runs in the private Wine prefix of shell_machine.sh; exit status 0 when the
# soak passed. Not part of the tests: it takes minutes.
seconds=${1:-300}
design_manager=1
source "$(dirname "$0")/shell_machine.sh"

probe=$root/tests/vantrel/probe
"$cxx" "${flags[@]}" -I "$probe" "$root/bench/shell_soak/soak_driver.cpp" "$probe/window_probe.cpp" \
    -o "$out/soak_driver.exe"

# A project of the soak's own, opened at the start, so that each save writes it.
suite=$prefix/drive_c/BenchSuite
mkdir -p "$suite/Sheets"
printf '"Quillon Design","C:\\BenchSuite\\Sheets\\start.tssch"\r\n"Plexor Design",""\r\n"Engineer","Soak"\r\n"Description","Soak run"\r\n"Version","1.00"\r\n"Last Modified","22-Dec-2026"' \
    >"$suite/soak.tsp"
wine reg add 'HKCU\Software\Tessaron Technology BV\Vantrel\ShellSetting' /v LastFile \
    /d 'C:\BenchSuite\soak.tsp' /f >/dev/null

wine "$out/soak_driver.exe" "$seconds" "$(windows_path "$root/build/win/bin/Vantrel.exe")" \
    'C:\BenchSuite\dmlog.txt' | tr -d '\r' &
driver=$!

# The shell's anonymous memory (its heaps) from /proc, every five seconds.
until shell_pid=$(program_pids Vantrel.exe) && [ -n "$shell_pid" ]; do sleep 0.2; done
memory=$out/soak_memory.txt
: >"$memory"
start=$(date +%s)
while kill -0 "$shell_pid" 2>/dev/null && kill -0 "$driver" 2>/dev/null; do
    kb=$(awk '$1 == "RssAnon:" { print $2 }' "/proc/$shell_pid/status" 2>/dev/null) || true
    [ -n "$kb" ] && echo "$(($(date +%s) - start)) $kb" >>"$memory"
    sleep 5
done
wait "$driver"
status=$?
# The first fifth of the readings covers the warm-up, as for the handles.
bound_kb=4096
verdict=$(awk -v bound="$bound_kb" '{ t[NR] = $1; kb[NR] = $2 }
    END {
        if (NR < 3) { print "memory: too few readings"; exit 1 }
        base = int(NR / 5) + 1; growth = 0
        for (i = base; i <= NR; i++) if (kb[i] - kb[base] > growth) growth = kb[i] - kb[base]
        printf "memory of the shell: %d KB at %d s, %d KB at %d s; growth %d KB (bound %d KB)\n",
            kb[base], t[base], kb[NR], t[NR], growth, bound
        exit growth > bound
    }' "$memory") && memory_ok=1 || memory_ok=0
echo "$verdict"
if [ "$status" = 0 ] && [ "$memory_ok" = 1 ]; then echo "soak with memory PASSED"; exit 0; fi
echo "soak with memory FAILED"
exit 1
