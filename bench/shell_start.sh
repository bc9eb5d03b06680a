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
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
starts=${1:-15}
out=$root/build/bench-shell
prefix=$out/wineprefix
src=$root/bench/shell_start
mkdir -p "$out"

cmake --preset win >/dev/null
cmake --build --preset win --target Vantrel -j4 >/dev/null

cxx=x86_64-w64-mingw32-g++-posix
rc=x86_64-w64-mingw32-windres
flags=(-std=c++17 -O2 -g -DNDEBUG -Wall -Wextra -DWIN32_LEAN_AND_MEAN -DNOMINMAX
    -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 -static -static-libgcc -static-libstdc++)
(cd "$root/resources" && "$rc" -I . -i vantrel.rc -O coff -o "$out/twin_res.o")
"$cxx" "${flags[@]}" -mwindows -I "$root/resources" "$src/shell_twin.cpp" "$out/twin_res.o" \
    -lcomctl32 -o "$out/shell_twin.exe"
"$rc" -i "$src/minimal_dialog.rc" -O coff -o "$out/minimal_res.o"
"$cxx" "${flags[@]}" -mwindows "$src/minimal_dialog.cpp" "$out/minimal_res.o" \
    -o "$out/minimal_dialog.exe"
"$cxx" "${flags[@]}" "$src/start_timer.cpp" -o "$out/start_timer.exe"

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'bash "$root/cmake/wine-session.sh" stop "$prefix"' EXIT
bash "$root/cmake/wine-session.sh" start "$prefix"
export DISPLAY=:$(cat "$prefix.display")

# The machine the shell expects: Tessaron.ini and the suite's program folder.
mkdir -p "$prefix/drive_c/BenchSuite"
printf '%s\r\n' "[Network]" "UserName=Bench" "[DesignManager Windows]" \
    'DesignManagerLogFile=C:\BenchSuite\dmlog.txt' "DesignManagerActive=0" \
    "[Common]" 'ExecPath=C:\BenchSuite\' >"$prefix/drive_c/windows/Tessaron.ini"
wine reg delete 'HKCU\Software\Tessaron Technology BV' /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Tessaron Technology BV\Vantrel\ShellSetting' /v TipOfDay \
    /t REG_DWORD /d 0 /f >/dev/null

windows_path() { winepath -w "$1" 2>/dev/null; }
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
