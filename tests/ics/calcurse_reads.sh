#!/bin/sh
# Imports the command's calendar file into calcurse and checks that nothing
# is skipped and that every appointment starts at the command's own UTC
# instant (to the minute, as calcurse keeps it).
#
# Usage: calcurse_reads.sh COMMAND...   (the command may start with an emulator)
# Exits 77, which the test takes as skipped, when calcurse is missing.
set -eu
if ! command -v calcurse >/dev/null 2>&1; then
    echo "calcurse not found: skipped"
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$@" --format ics 1500 1752 2024..2026 >"$dir/seasons.ics"
"$@" --model true --zone UTC --format csv 1500 1752 2024..2026 >"$dir/utc.csv"
mkdir "$dir/calendar"
HOME="$dir" TZ=UTC calcurse -D "$dir/calendar" -i "$dir/seasons.ics" >"$dir/report" 2>&1 || {
    cat "$dir/report"
    exit 1
}
cat "$dir/report"
grep -q "20 apps / 0 events / 0 todos / 0 skipped" "$dir/report"

# The command's instants as calcurse writes them, in the Gregorian calendar:
# Julian dates go through the Julian day number (all years here are positive).
awk -F, 'NR > 1 {
    y = $5; m = $6; d = $7
    a = int((14 - m) / 12); yy = y + 4800 - a; mm = m + 12 * a - 3
    jdn = d + int((153 * mm + 2) / 5) + 365 * yy + int(yy / 4)
    jdn = ($4 == "julian") ? jdn - 32083 : jdn - int(yy / 100) + int(yy / 400) - 32045
    f = jdn + 32044; b = int((4 * f + 3) / 146097); c = f - int(146097 * b / 4)
    e = int((4 * c + 3) / 1461); g = c - int(1461 * e / 4); h = int((5 * g + 2) / 153)
    day = g - int((153 * h + 2) / 5) + 1; month = h + 3 - 12 * int(h / 10)
    year = 100 * b + e - 4800 + int(h / 10)
    printf "%02d/%02d/%04d @ %02d:%02d\n", month, day, year, $8, $9
}' "$dir/utc.csv" | sort >"$dir/expected"
sed 's/ ->.*//' "$dir/calendar/apts" | sort >"$dir/imported"
if ! cmp -s "$dir/expected" "$dir/imported"; then
    echo "calcurse's appointments differ from the command's UTC instants:"
    diff "$dir/expected" "$dir/imported" || true
    exit 1
fi
echo "20 appointments at the command's UTC instants"
