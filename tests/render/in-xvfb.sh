#!/usr/bin/env bash
# Runs a command on a private virtual display: Xvfb picks a free display number itself, so
# that tests running side by side never share or race for one.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "in-xvfb.sh: Xvfb is missing (package xvfb; scripts/deps.sh installs it)" >&2
    exit 127
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r display <"$fifo"
# In a sanitizer build the GL driver's own allocations, made in libraries it unloads before the
# process ends, cannot be told from ours: leaks are looked for in the headless runs instead. Its
# JIT also frees with free() what LLVM allocated with new.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}alloc_dealloc_mismatch=0"
DISPLAY=":$display" "$@"
