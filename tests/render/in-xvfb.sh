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
DISPLAY=":$display" "$@"
