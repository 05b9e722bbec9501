# Sourced by the window tests: a virtual display of the test's own, ended with the test, and what they share.
#
#     source "$(dirname "$0")/display.sh"
#     OpenDisplay 151 210      # a free display number from this range; skips the test without Xvfb or xdotool
#     "$tavik" --module desk >"$log" 2>&1 &
#     app=$!

# Under the sanitizers: the desktop bus library that SDL loads does not free what it keeps.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

app=
xvfb=
xvfbLog=
log=$(mktemp)
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -f "$log" ${xvfbLog:+"$xvfbLog"}
}
trap cleanup EXIT

waitFor() {  # waitFor SECONDS COMMAND...: until the command succeeds
    local until=$((SECONDS + $1)); shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1
    done
}

OpenDisplay() {  # OpenDisplay FIRST LAST
    local program n display=
    for program in Xvfb xdotool; do
        command -v "$program" >/dev/null || { echo "skipped: $program is not installed"; exit 77; }
    done
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
    done
    [ -n "$display" ] || { echo "no free display number"; exit 1; }
    xvfbLog=$(mktemp)
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$xvfbLog" 2>&1 &
    xvfb=$!
    # The socket can be there before the server answers, and on a busy machine that takes a while.
    export DISPLAY=":$display"
    waitFor 30 xdotool getdisplaygeometry || { echo "Xvfb did not start"; cat "$xvfbLog"; exit 1; }
}

Fails() {  # Fails MESSAGE: the test fails, saying what went wrong and what tavik said
    echo "$1"
    # A sanitizer's report comes first: a long log is cut short where it is shown.
    if grep -q -E "^==[0-9]+==(ERROR|WARNING)|runtime error:" "$log"; then
        echo "what the sanitizers reported:"
        grep -E -A60 "^==[0-9]+==(ERROR|WARNING)|runtime error:" "$log" | head -120
        echo "what tavik said:"
    fi
    cat "$log"
    exit 1
}

WindowFails() {  # WindowFails MESSAGE: what tavik and the display said, and the test fails
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb has ended:"; cat "$xvfbLog"; }
    Fails "$1"
}

EndsCleanly() {  # EndsCleanly: tavik ($app) is still running, and ends with 0 when it is told to
    kill -0 "$app" || Fails "tavik ended by itself"
    kill -TERM "$app"
    wait "$app"
    local status=$?
    app=
    [ "$status" -eq 0 ] || Fails "tavik ended with $status"
}
