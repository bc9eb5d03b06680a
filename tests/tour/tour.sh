#!/usr/bin/env bash
# Runs the shell tour: Vantrel.exe under Wine on a virtual display (Xvfb)
# with the stand-in suite and the sample project (samples/shell), driven by
# shell_tour.exe, which asks for a screenshot of each step.
#   bash tests/tour/tour.sh <win build folder> <demo output folder>
# Or the shell alone, with the same suite, on the user's own display:
#   bash tests/tour/tour.sh --by-hand <win build folder> <demo output folder>
# The designs of the sample project come from the demo's console runs.
set -euo pipefail
by_hand=0
if [ "${1:-}" = --by-hand ]; then
    by_hand=1
    shift
fi
build=$(cd "$1" && pwd)
demo=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
shots=$demo/shell

export WINEPREFIX=$build/tour-wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The sample project and its designs where the project file names them.
suite=$WINEPREFIX/drive_c/TessaronRig
place_sample() {
    mkdir -p "$suite/Projects" "$suite/Sheets" "$suite/Boards" "$suite/Libraries"
    cp "$top/samples/shell/Sample.tsp" "$suite/Projects/Sample.tsp"
    cp "$demo/schematic/PARTS/BASIC.sch" "$suite/Sheets/BASIC.SCH"
    cp "$demo/board/PARTS/SAMPLE.ddf" "$suite/Boards/SAMPLE.DDF"
}

if [ $by_hand -eq 1 ]; then
    [ -n "${DISPLAY:-}" ] || { echo "No display: ./run shell needs one (DISPLAY)" >&2; exit 1; }
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
    # The tour runs without a window manager; your display has one.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
    place_sample
    wine "$build/bin/shell_tour.exe" --prepare
    echo "Vantrel with the stand-in suite; the sample project is C:\\TessaronRig\\Projects\\Sample.tsp"
    exec wine "$build/bin/Vantrel.exe"
fi

session() { bash "$top/cmake/wine-session.sh" "$1" "$WINEPREFIX"; }
trap 'session stop' EXIT
session start
display=:$(cat "$WINEPREFIX.display")
export DISPLAY=$display
place_sample
rm -rf "$shots"
mkdir -p "$shots"

# A picture of the screen area once it holds still: the windows have
# painted (shell_tour.exe has seen that) and the display shows it all when
# two captures in a row are the same. After 5 seconds the last one is kept.
capture() {
    local geometry=$1 picture=$2 previous=$shots/.previous.ppm current=$shots/.current.ppm
    local deadline=$((SECONDS + 5))
    import -display "$display" -window root -crop "$geometry" +repage "$previous"
    while :; do
        import -display "$display" -window root -crop "$geometry" +repage "$current"
        cmp -s "$previous" "$current" && break
        if [ $SECONDS -ge $deadline ]; then
            echo "   (the picture still changed after 5 seconds)" >&2
            break
        fi
        mv "$current" "$previous"
    done
    convert "$current" -strip "$picture"
    rm -f "$previous" "$current"
}

# shell_tour.exe writes "SHOT <name> <geometry>" and waits for the picture.
coproc TOUR { wine "$build/bin/shell_tour.exe" 2>&1; }
tour_pid=$TOUR_PID
while IFS= read -r line <&"${TOUR[0]}"; do
    line=${line%$'\r'}
    case $line in
    "SHOT "*)
        read -r _ name geometry <<<"$line"
        capture "$geometry" "$shots/$name.png"
        echo "   $shots/$name.png"
        echo done >&"${TOUR[1]}"
        ;;
    *) echo "$line" ;;
    esac
done
status=0
wait "$tour_pid" || status=$?
if [ $status -ne 0 ]; then
    echo "The shell tour failed (status $status); its screenshots so far are in $shots" >&2
    exit 1
fi
echo "Screenshots of the shell tour are in $shots"
