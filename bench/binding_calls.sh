#!/bin/sh
# One call from C, Python and JavaScript, and the ratios: the C benchmark's
# medians, then the Python package installed from the wheel in a venv and the
# npm package from its tarball in an empty project, each timed the same way.
#   bench/binding_calls.sh [BUILD_DIR [WASM_BUILD_DIR]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
wasm=${2:-$root/build/wasm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/dunmoral_api_call_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '/_median"/ { gsub(/"/, "", $1); sub(/_median/, "", $1); print "c", $1, $4 }' \
    >"$work/c.txt"

/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install --quiet --no-index "$build"/python/dunmoral-*.whl
"$work/venv/bin/python" "$root/bench/python_calls.py" >"$work/python.txt"

if ls "$wasm"/npm/dunmoral-*.tgz >/dev/null 2>&1; then
    mkdir "$work/js"
    (cd "$work/js" && printf '{"name":"bench","private":true,"type":"module"}\n' >package.json &&
        npm install --offline --silent --no-audit --no-fund "$wasm"/npm/dunmoral-*.tgz &&
        cp "$root/bench/js_calls.mjs" . && node js_calls.mjs) >"$work/js.txt"
fi

cat "$work"/*.txt
c_seasons=$(awk '$2 == "BM_CSeasonsOfAYear" { print $3 }' "$work/c.txt")
c_next=$(awk '$2 == "BM_CNextSeason" { print $3 }' "$work/c.txt")
c_dates=$(awk '$2 == "BM_CCalendarDates" { print $3 }' "$work/c.txt")
awk -v s="$c_seasons" -v n="$c_next" -v d="$c_dates" '
    $1 != "c" { base = ($2 == "seasons") ? s : (($2 == "dates") ? d : n); printf "%s %s: %.0f ns, %.2f times the C call (%.0f ns)\n", $1, $2, $3, $3 / base, base }
' "$work/python.txt" "$work"/js.txt 2>/dev/null
