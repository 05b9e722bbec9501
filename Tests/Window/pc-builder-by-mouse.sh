#!/usr/bin/env bash
# On a virtual display of its own, a person with a mouse fits the PC builder's CPU into its socket: waits for
# the welcome, looks down at the desk, points at the CPU, holds the left button, carries it over the socket
# and lets go. The CPU's step then ends.
set -u
tavik=$1
source "$(dirname "$0")/display.sh"
OpenDisplay 211 270
stepsEnded() { [ "$(grep -c "StepComplete" "$log")" -ge "$1" ]; }

"$tavik" --module pc-builder >"$log" 2>&1 &
app=$!
waitFor 60 xdotool search --name "Tavik Training" || WindowFails "no window appeared"
window=$(xdotool search --name "Tavik Training" | head -1)
# The welcome puts the trainee at the desk and lasts ten seconds; then the board and the CPU show.
waitFor 60 stepsEnded 1 || Fails "the welcome did not end"
sleep 1

move() { xdotool mousemove --window "$window" "$1" "$2"; }
# Look down by 50 degrees: the view turns 0.15 degrees for each pixel that the mouse moves with the right
# button held.
move 640 200
sleep 0.3
xdotool mousedown 3
sleep 0.2
for i in $(seq 1 10); do
    xdotool mousemove_relative -- 0 33
    sleep 0.05
done
xdotool mousemove_relative -- 0 3
sleep 0.2
xdotool mouseup 3
sleep 0.5

# The eyes are at (0, 1.7, 0), looking 50 degrees down, with 70 degrees from top to bottom of the 1280 x 720
# view: the CPU at (-0.3, 0.91, 0.34) is at about (453, 515), and the socket at (0, 0.91, 0.54) at about
# (640, 411).
move 440 505
sleep 0.3
move 453 515
sleep 1.5
xdotool mousedown 1
sleep 1
for step in 1 2 3 4 5 6 7 8; do
    move $((453 + (640 - 453) * step / 8)) $((515 + (411 - 515) * step / 8))
    sleep 0.15
done
sleep 1
xdotool mouseup 1

# Placed: the outro follows at once, and the step ends three and a half seconds later.
if ! waitFor 30 stepsEnded 2; then
    Fails "the CPU did not reach its socket"
fi
EndsCleanly
