#!/usr/bin/env bash
# Installs what is missing, builds, and starts tavik with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/Tools/install-packages.sh"
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release --target programs
) >&2
exec "$root/build/release/bin/tavik" "$@"
