#!/usr/bin/env bash
# On a virtual display of its own, tavik opens on the menu, signed in on the first start by the training
# service inside it, and a person's mouse starts the PC builder, the second of the third row.
set -u
tavik=$1
source "$(dirname "$0")/display.sh"
OpenDisplay 271 330
data=$(mktemp -d)
trap 'cleanup; rm -rf "$data"' EXIT

"$tavik" --data-dir "$data" >"$log" 2>&1 &
app=$!
waitFor 60 xdotool search --name "Tavik Training" || WindowFails "no window appeared"
window=$(xdotool search --name "Tavik Training" | head -1)
waitFor 60 grep -q "The menu shows simList" "$log" || { echo "the list of trainings did not open"; cat "$log"; exit 1; }
sleep 3

# The eyes are 1.7 m above the floor looking straight ahead, with 70 degrees from top to bottom of the
# 1280 x 720 window: the PC builder's card, the sixth training, second in the third row, at (0.27, 1.2, 1.4),
# is at about (738, 548). The hand turns its ray onto the panel, and the button is held down for a moment, as
# a person clicks.
xdotool mousemove --window "$window" 731 541
sleep 1
xdotool mousemove --window "$window" 738 548
sleep 4
xdotool mousedown 1
sleep 1
xdotool mouseup 1

waitFor 90 grep -q "value for do resetMotherBoard" "$log" || { echo "the training did not start"; cat "$log"; exit 1; }
EndsCleanly
