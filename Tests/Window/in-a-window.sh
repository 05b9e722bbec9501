#!/usr/bin/env bash
# On a virtual display of its own, tavik opens its window, keeps drawing, and ends cleanly when it is told to.
set -u
tavik=$1
# Under the sanitizers: the desktop bus library that SDL loads does not free what it keeps.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
display=
for n in $(seq 90 150); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }

Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

waitFor() {  # waitFor SECONDS COMMAND...: until the command succeeds
    local until=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1
    done
}
waitFor 10 test -e "/tmp/.X11-unix/X$display" || { echo "Xvfb did not start"; exit 1; }

log=$(mktemp)
DISPLAY=":$display" "$tavik" --module demo >"$log" 2>&1 &
app=$!
if ! waitFor 60 env DISPLAY=":$display" xdotool search --name "Tavik Training"; then
    echo "no window appeared"; cat "$log"; exit 1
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
