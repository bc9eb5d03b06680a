#!/bin/bash
# Disks that fail the shell's saves, as drive letters of the tests' Wine
# prefix: Q: a small disk that the tests fill up, R: a read-only view of a
# disk whose writable view is S:. Making them needs root (mount); without it
# the drive letters are missing and the tests that need them are skipped.
#   fault_disks.sh start|stop PREFIX
set -u
action=$1 prefix=$2
disks=$prefix.disks
dosdevices=$prefix/dosdevices

stop() {
  rm -f "$dosdevices/q:" "$dosdevices/r:" "$dosdevices/s:"
  local mounted
  for mounted in readonly writable small; do
    if mountpoint -q "$disks/$mounted" 2>/dev/null; then umount "$disks/$mounted"; fi
    [ -d "$disks/$mounted" ] && rmdir "$disks/$mounted"
  done
  [ -d "$disks" ] && rmdir "$disks"
  return 0
}

start() {
  stop
  if [ "$(id -u)" != 0 ]; then
    echo "not root: no fault disks, their tests are skipped"
    return 0
  fi
  mkdir -p "$disks/small" "$disks/writable" "$disks/readonly" "$dosdevices"
  if mount -t tmpfs -o size=64k,mode=0777 tmpfs "$disks/small"; then
    ln -s "$disks/small" "$dosdevices/q:"
  else
    echo "no small disk: its tests are skipped"
  fi
  if mount -t tmpfs -o size=1m,mode=0777 tmpfs "$disks/writable" &&
    mount --bind "$disks/writable" "$disks/readonly" &&
    mount -o remount,bind,ro "$disks/readonly"; then
    ln -s "$disks/writable" "$dosdevices/s:"
    ln -s "$disks/readonly" "$dosdevices/r:"
  else
    echo "no read-only disk: its tests are skipped"
  fi
  return 0
}

case $action in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop PREFIX" >&2; exit 2 ;;
esac
