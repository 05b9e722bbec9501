#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check.
set -euo pipefail
cd "$(dirname "$0")"
Tools/install-packages.sh
Tools/format.sh --check

# The release build plays every module; the sanitized build runs the tests.
for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
