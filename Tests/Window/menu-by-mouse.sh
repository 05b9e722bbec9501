#!/usr/bin/env bash
# On a virtual display of its own, tavik opens on the menu, signed in on the first start by the training
# service inside it, and a person's mouse starts the PC builder, turning the list's pages to it.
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
waitFor 60 grep -q "The menu shows simList" "$log" || Fails "the list of trainings did not open"
sleep 3

# Where the PC builder stands in the menu's list, which holds the catalogue's modules with a title in their
# order: two cards to a row, three rows to a page.
catalogue=$(dirname "$0")/../../Content/catalogue.yaml
index=$(awk '/^[a-z]+:/ { section = $1 }
             section == "modules:" && /^  [A-Za-z0-9_-]+: \{/ { id = $1; sub(":", "", id) }
             section == "modules:" && id != "" && /title: / && !(id in listed) { listed[id] = n++; if (id == "pc-builder") print listed[id] }' \
        "$catalogue")
[ -n "$index" ] || { echo "the PC builder is not in the menu's list"; exit 1; }
row=$((index / 2 % 3)) page=$((index / 6)) column=$((index % 2))

# The hand turns its ray onto the panel, and the button is held down for a moment, as a person clicks.
Click() {  # Click X Y
    xdotool mousemove --window "$window" $(($1 - 7)) $(($2 - 7))
    sleep 1
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 4
    xdotool mousedown 1
    sleep 1
    xdotool mouseup 1
    sleep 2
}

# As the window first shows the list at 1280 x 720, the cards' middles are at x 542 and 738 and y 413, 479
# and 545, and the key to the next page at the list's right is at (850, 527).
for ((turned = 0; turned < page; ++turned)); do Click 850 527; done
Click $((column == 0 ? 542 : 738)) $((413 + 66 * row))

waitFor 90 grep -q "value for do resetMotherBoard" "$log" || Fails "the training did not start"
EndsCleanly
