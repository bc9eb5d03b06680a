# Sourced by the shell's benchmark scripts: builds Vantrel.exe (preset win)
# and the helpers below bench/shell_start, makes a private Wine prefix with
# an Xvfb display in build/bench-shell and prepares the machine the shell
# expects there (Tessaron.ini, a suite folder, the Tip of the Day off). The
# session ends when the script exits. Sets root, out, prefix and DISPLAY.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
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
DISPLAY=:$(cat "$prefix.display")
export DISPLAY

# The machine the shell expects: Tessaron.ini and the suite's program folder.
mkdir -p "$prefix/drive_c/BenchSuite"
printf '%s\r\n' "[Network]" "UserName=Bench" "[DesignManager Windows]" \
    'DesignManagerLogFile=C:\BenchSuite\dmlog.txt' "DesignManagerActive=${design_manager:-0}" \
    "[Common]" 'ExecPath=C:\BenchSuite\' >"$prefix/drive_c/windows/Tessaron.ini"
wine reg delete 'HKCU\Software\Tessaron Technology BV' /f >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Tessaron Technology BV\Vantrel\ShellSetting' /v TipOfDay \
    /t REG_DWORD /d 0 /f >/dev/null

windows_path() { winepath -w "$1" 2>/dev/null; }

# Linux processes of this prefix that run the program named (a file name,
# such as Vantrel.exe or wineserver64).
program_pids() {
    local pid program
    for pid in $(pgrep -f "$1"); do
        program=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/cmdline" | head -n 1)
        case $program in *"\\$1" | */"$1" | "$1") ;; *) continue ;; esac
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$prefix"; then
            echo "$pid"
        fi
    done
}
