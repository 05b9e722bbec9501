#!/usr/bin/env bash
# Without an OpenXR runtime, tavik --xr says so in one line and fails.
set -u
output=$(env -u XR_ENABLE_API_LAYERS XR_RUNTIME_JSON=/nonexistent/runtime.json "$1" --xr --module demo 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | grep -c .)
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || [[ $output != *"no OpenXR runtime"* ]]; then
    echo "expected one line about the runtime and a failure; got exit $status and:"
    echo "$output"
    exit 1
fi
