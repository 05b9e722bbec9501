#!/usr/bin/env bash
# Installs the build into a new prefix and runs the installed programs from a working folder of their own:
# they find the installed content, and not the source tree's.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
mkdir "$prefix/elsewhere"
cd "$prefix/elsewhere"

"$prefix/bin/tavik" --check-content
"$prefix/bin/playthrough" demo | tee played.json
grep -q '"finished":true' played.json

# A fault in the installed copy is reported with the installed file's name.
printf 'modules: [\n' >> "$prefix/share/tavik/Content/catalogue.yaml"
if faults=$("$prefix/bin/tavik" --check-content); then
    echo "a broken installed catalogue passed the check: the installed content is not what was read" >&2
    exit 1
fi
echo "$faults"
grep -q "^$prefix/share/tavik/Content/catalogue.yaml" <<< "$faults"
