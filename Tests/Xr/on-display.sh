#!/usr/bin/env bash
# The headset tests that need a window's OpenGL, on a virtual display of their own:
#     on-display.sh TESTS FILTER
set -u
source "$(dirname "$0")/../Window/display.sh"
OpenDisplay 331 350
"$1" --gtest_filter="$2"
