#!/usr/bin/env bash
# Plays the real game in a window on a virtual display with no GPU, holding the right arrow key, and reports frames per
# second, processor time per frame, the time to the first frame and the peak memory.
#   tools/bench/window.sh [SECONDS] [WIDTHxHEIGHT]
# Needs Xvfb, xdotool and GNU time.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
seconds=${1:-20}
size=${2:-1280x720}
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
while [[ ! -s $work/display ]]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

/usr/bin/time -v -o "$work/time" "$root/build/release/bin/kivra" --stats --save-dir "$work/save" 2>"$work/log" &
game=$!
# A game that fails to start leaves no window to wait for.
if ! timeout 20 xdotool search --sync --name '^Kivra$' windowsize --sync %1 "${size%x*}" "${size#*x}" >/dev/null; then
    echo "The game showed no window:" >&2
    cat "$work/log" "$work/time" >&2 2>/dev/null || true
    exit 1
fi
sleep 3
xdotool keydown Right
sleep "$seconds"
xdotool keyup Right
kill -TERM "$(pgrep -P "$game" -x kivra)"
wait "$game"

grep '^kivra: ' "$work/log"
grep -E 'Maximum resident set size|Elapsed \(wall clock\)|User time|System time' "$work/time" | sed 's/^\s*//'
