#!/usr/bin/env bash
# tavik --xr on the test runtime ends the session, lets go of the headset in order, with its OpenGL context,
# and exits with 0 promptly on SIGTERM or SIGINT, without a display and, where there is Xvfb, in a window. It
# takes well under a second; the bound leaves room for the sanitizers on a busy machine, and still catches a
# wait for a thread or a connection to time out, which took over three:
#     ends-on-a-signal.sh TAVIK RUNTIME_JSON
set -u
tavik=$1
export XR_RUNTIME_JSON=$2
source "$(dirname "$0")/../Window/display.sh"
report=$(mktemp)
data=$(mktemp -d)
trap 'cleanup; rm -rf "$report" "$data"' EXIT

# EndsOn SIGNAL WHERE: starts tavik, waits until its module runs, signals it and checks how it ended.
EndsOn() {
    # Emptied here, not by the redirection, which the child makes at a moment of its own: until then the
    # last run's lines are there.
    : >"$report"
    : >"$log"
    TAVIK_TEST_XR_REPORT=$report "$tavik" --xr --module demo --data-dir "$data" >>"$log" 2>&1 &
    app=$!
    waitFor 90 grep -q "All Steps Completed" "$log" || Fails "$2: the module did not run on the headset"
    kill -0 "$app" || Fails "$2: tavik ended by itself"
    local start=${EPOCHREALTIME//[^0-9]/}
    kill "-$1" "$app"
    wait "$app"
    local status=$? took
    app=
    took=$((${EPOCHREALTIME//[^0-9]/} - start)) # microseconds
    [ "$status" -eq 0 ] || Fails "$2: on SIG$1 tavik ended with $status"
    [ "$took" -lt 2500000 ] || Fails "$2: tavik took $((took / 1000)) ms to end on SIG$1"
    [ "$(cat "$report")" = "the instance was destroyed" ] ||
        Fails "$2: on SIG$1 the runtime saw: $(cat "$report")"
    echo "$2: ended on SIG$1 in $((took / 1000)) ms"
}

unset DISPLAY
EndsOn TERM "without a display"
EndsOn INT "without a display"
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    OpenDisplay 351 370
    EndsOn TERM "in a window"
    EndsOn INT "in a window"
fi
