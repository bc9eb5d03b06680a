#!/usr/bin/env bash
# Times one Design Manager pass over a log of 100,000 lines: the window-free
# rules over the log's text (native build), best of several runs, against
# its limit of 20 ms, and prints the ratio.
#   bash bench/design_log.sh [bin dir]     (default: build/native/bin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/native/bin}" && pwd)

echo "Window-free pass, native:"
"$bin/design_log_pass_bench" 100000 20
