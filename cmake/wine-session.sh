#!/bin/bash
# Start or stop the Wine session that the Windows tests share: a private
# prefix, an Xvfb display for the windows, and one persistent wineserver.
#   wine-session.sh start|stop PREFIX
set -u
action=$1 prefix=$2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
display_file=$prefix.display
pid_file=$prefix.xvfb.pid

stop() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  if [ -f "$pid_file" ]; then
    kill "$(cat "$pid_file")" >/dev/null 2>&1
    rm -f "$pid_file" "$display_file"
  fi
  return 0
}

start() {
  stop
  # Xvfb prints the display number it chose once it accepts clients.
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
  echo $! >"$pid_file"
  local number
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  echo "$number" >"$display_file"
  export DISPLAY=:$number
  if [ ! -f "$prefix/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; return 1; }
    wineserver -w >/dev/null 2>&1
  fi
  setsid wineserver -p </dev/null >/dev/null 2>&1
  # Without a window manager Wine must manage its own windows and captions.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # A program that crashes ends at once, its backtrace on stderr, instead of
  # waiting behind the crash dialog until a test's time runs out.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  mkdir -p "$prefix/drive_c/windows/Fonts"
  cp -n /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null
  setsid wine cmd /c exit </dev/null >/dev/null 2>&1
  return 0
}

case $action in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop PREFIX" >&2; exit 2 ;;
esac
