#!/usr/bin/env bash
# On a virtual display of its own, a person's mouse carries the practice bench's box to its marked place:
# point at the box, hold the left button, move over the mark, let go.
set -u
tavik=$1
source "$(dirname "$0")/display.sh"
OpenDisplay 151 210

"$tavik" --module desk >"$log" 2>&1 &
app=$!
waitFor 60 xdotool search --name "Tavik Training" || WindowFails "no window appeared"
window=$(xdotool search --name "Tavik Training" | head -1)
# Let the scene load and a few frames draw.
sleep 3

# The eyes are 1.7 m above the floor looking straight ahead, with 70 degrees from top to bottom of the
# 1280 x 720 window: the box at (-0.3, 1.11, 1.45) is at about (534, 569), its mark 0.6 m to the right at
# about (746, 569).
move() { xdotool mousemove --window "$window" "$1" "$2"; }
move 520 560
sleep 0.3
move 534 569
sleep 1.5
xdotool mousedown 1
sleep 1
for x in 560 590 620 650 680 710 730 746; do
    move "$x" 569
    sleep 0.15
done
sleep 1
xdotool mouseup 1

if ! waitFor 30 grep -q "Box is in place in Place" "$log"; then
    Fails "the box did not reach its place"
fi
EndsCleanly
