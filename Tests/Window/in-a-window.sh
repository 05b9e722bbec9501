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
waitFor 60 grep -q "All Steps Completed" "$log" || { echo "the module did not run"; cat "$log"; exit 1; }
kill -0 "$app" || { echo "tavik ended by itself"; cat "$log"; exit 1; }
kill -TERM "$app"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || { echo "tavik ended with $status"; cat "$log"; exit 1; }
rm -f "$log"
