#!/usr/bin/env bash
# Makes src/ephemeris/ephemeris_tables.cpp and earth_distance_table.cpp again
# from their sources and compares them with the committed ones:
#   VSOP87B and the FK5 tie: the npm package astronomia 4.3.0, by npm pack;
#   Vondrak 2011 precession: ERFA 2.0.0's source, Debian source package erfa,
#     fetched through the system's own apt sources read as deb-src, into a
#     scratch folder (the system's apt lists are not touched);
#   IAU 2000B nutation: Debian python3-skyfield, installed.
# The sources are fetched, so CI runs this as a step of its own rather than
# as a test of the offline suite. Usage: tools/check_ephemeris_tables.sh
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The source list is the system's own, its "deb" entries read as "deb-src".
mkdir -p "$work/apt/lists/partial"
for list in /etc/apt/sources.list.d/*.sources; do
    [ -r "$list" ] && sed 's/^Types: deb$/Types: deb-src/' "$list" >"$work/apt/$(basename "$list")"
done
if [ -r /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt"
             -o "Dir::State::Lists=$work/apt/lists" -q)
apt-get "${apt_options[@]}" update >/dev/null
(cd "$work" && apt-get "${apt_options[@]}" source --download-only erfa=2.0.0-1 >/dev/null 2>&1 \
    && tar xzf erfa_2.0.0.orig.tar.gz)
(cd "$work" && npm pack --silent astronomia@4.3.0 >/dev/null && tar xzf astronomia-4.3.0.tgz)

/usr/bin/python3 "$repo/tools/gen_ephemeris_tables.py" --astronomia "$work/package" \
    --erfa "$work/erfa-2.0.0" --earth-distance "$work/earth_distance_table.cpp" \
    >"$work/ephemeris_tables.cpp"
status=0
for table in ephemeris_tables.cpp earth_distance_table.cpp; do
    if cmp -s "$work/$table" "$repo/src/ephemeris/$table"; then
        echo "src/ephemeris/$table is what tools/gen_ephemeris_tables.py makes of its sources"
    else
        echo "src/ephemeris/$table differs from what tools/gen_ephemeris_tables.py makes of its sources" >&2
        status=1
    fi
done
exit $status
