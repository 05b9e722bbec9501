#!/usr/bin/env bash
# On a virtual display of its own, tavik opens its window, keeps drawing, and ends cleanly when it is told to.
set -u
tavik=$1
source "$(dirname "$0")/display.sh"
OpenDisplay 90 150

"$tavik" --module demo >"$log" 2>&1 &
app=$!
if ! waitFor 60 xdotool search --name "Tavik Training"; then
    WindowFails "no window appeared"
fi
# The demo's steps run on the world's clock while the window draws.
waitFor 60 grep -q "All Steps Completed" "$log" || Fails "the module did not run"
EndsCleanly
rm -f "$log"
