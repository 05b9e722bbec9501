#!/usr/bin/env bash
# Measures every budget of every module that has a walkthrough, and the relay's, in the release build, and
# prints them as a table. Exits 1 if a figure misses its budget. Docs/performance.md explains the figures.
#
#   Tools/budgets.sh [--build DIR] [--frames N]
#
# The window is drawn on software rendering at 1280 x 720; without a display it opens under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
frames=120
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2 && shift 2 ;;
    --frames) frames=$2 && shift 2 ;;
    *) echo "budgets: unknown option $1" >&2 && exit 2 ;;
    esac
done
bin=$build/bin
for program in playthrough draw-benchmark benchmarks; do
    [ -x "$bin/$program" ] || { echo "budgets: build $bin/$program first (cmake --build --preset release)" >&2 && exit 2; }
done
for tool in jq /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "budgets: $tool is missing (packages.txt)" >&2 && exit 2; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The largest resident size of a program, in MB, and its output.
measured() {
    local out=$1 && shift
    /usr/bin/time -f %M -o "$out.rss" "$@" >"$out" 2>"$out.err" || {
        echo "budgets: $* failed:" >&2 && tail -5 "$out.err" >&2 && return 1
    }
    echo "$(($(tail -1 "$out.rss") / 1024))"
}

# Software rendering in a window, on a display of its own if there is none.
export LIBGL_ALWAYS_SOFTWARE=1
window=()
[ -n "${DISPLAY:-}" ] || window=(xvfb-run -a -s "-screen 0 1280x720x24")

# check VALUE OP LIMIT: prints the value, marked when it misses.
check() {
    if awk -v v="$1" -v l="$3" "BEGIN { exit !(v $2 l) }"; then
        printf '%s' "$1"
    else
        printf '%s MISS' "$1"
    fi
}
failed=0

{
echo "| module | frame p99 ms | draw calls | triangles | load ms | longest load frame ms | MB | MB drawing | × real time | window fps |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for module in $("$bin/playthrough" --list); do
    echo "budgets: $module" >&2
    bare=$scratch/$module.json
    # What the trainee sees is judged by the catalogue's plays; these measure its speed and its pictures.
    rss=$(measured "$bare" "$bin/playthrough" "$module" --allow-unseen) || { failed=1 && continue; }
    measured "$scratch/$module-shots.json" "$bin/playthrough" "$module" --allow-unseen \
        --shots "$scratch/$module-shots" >/dev/null || { failed=1 && continue; }
    drawRss=$(measured "$scratch/$module-window.txt" "${window[@]}" "$bin/draw-benchmark" "$module" --window \
        --frames "$frames") || { failed=1 && continue; }
    read -r p99 load longest speed <<<"$(jq -r '[.frame_ms.p99, .load_ms, .load_longest_frame_ms,
        ((.sim_s / ([.wall_s, 0.001] | max)) | floor)] | @tsv' "$bare")"
    read -r calls triangles <<<"$(jq -r '[.draw_calls, .triangles] | @tsv' "$scratch/$module-shots.json")"
    fps=$(sed -n 's/.*(\([0-9.]*\) a second).*/\1/p' "$scratch/$module-window.txt" | cut -d. -f1)
    printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$module" \
        "$(check "$p99" '<=' 0.5)" "$(check "$calls" '<=' 100)" "$(check "$triangles" '<=' 300000)" \
        "$(check "$load" '<=' 500)" "$(check "$longest" '<=' 13.9)" "$(check "$rss" '<=' 150)" \
        "$(check "$drawRss" '<=' 450)" "$(check "$speed" '>=' 100)" "$(check "$fps" '>=' 30)"
done

"$bin/benchmarks" --benchmark_format=json >"$scratch/relay.json" 2>/dev/null
read -r upstream posesP99 voiceP99 forwarded <<<"$(jq -r '.benchmarks[0] | [
    (.talker_upstream_bytes_per_s / 1000 * 10 | round / 10), (.p99_ms * 100 | round / 100),
    (.voice_p99_ms * 100 | round / 100), (.poses_forwarded_per_s | round)] | @tsv' "$scratch/relay.json")"
echo
echo "| relay: 100 rooms of 4 | talker's upstream kB/s | pose p99 ms | voice p99 ms | poses forwarded a second |"
echo "|---|---|---|---|---|"
printf '| | %s | %s | %s | %s |\n' "$(check "$upstream" '<=' 10)" "$posesP99" "$voiceP99" "$forwarded"
} >"$scratch/table"
cat "$scratch/table"
grep -q MISS "$scratch/table" && exit 1
exit "$failed"
