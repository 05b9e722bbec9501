#!/usr/bin/env bash
# Without a display, tavik says so in one line and fails.
set -u
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --module demo 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | grep -c .)
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || [[ $output != *display* ]]; then
    echo "expected one line about the display and a failure; got exit $status and:"
    echo "$output"
    exit 1
fi
