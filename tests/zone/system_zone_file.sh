#!/bin/sh
# The system's zone file for "local" with TZ unset: a file that is no zone
# file put over /etc/localtime, in a mount namespace of the test's own, is a
# usage error that says so, where glibc would read UTC. Says "skipped" and
# exits 77 where no such namespace can be made or there is no /etc/localtime.
#   system_zone_file.sh [EMULATOR...] DUNMORAL
set -u
[ -e /etc/localtime ] || { echo "no /etc/localtime: skipped"; exit 77; }
garbage=$(mktemp) || exit 1
trap 'rm -f "$garbage"' EXIT
printf 'not a zone file\n' > "$garbage"
namespace="unshare --mount"
[ "$(id -u)" = 0 ] || namespace="unshare --user --map-root-user --mount"
$namespace sh -c 'mount --bind "$1" /etc/localtime' sh "$garbage" 2>/dev/null ||
    { echo "no mount namespace to put a file over /etc/localtime in: skipped"; exit 77; }
err=$(env -u TZ $namespace sh -c 'mount --bind "$1" /etc/localtime && shift && "$@" --zone local 2024' \
      sh "$garbage" "$@" 2>&1 >/dev/null)
status=$?
expected="the local zone cannot be used: the system's zone file /etc/localtime is no zone file: it does not begin as a TZif file"
case "$err" in
    *"$expected"*) ;;
    *) echo "stderr: $err"; exit 1 ;;
esac
[ "$status" = 2 ] || { echo "status $status, not 2"; exit 1; }
echo "a garbage /etc/localtime is a usage error"
