#!/bin/sh
# The npm package where a user has it: the tarball installed into an empty
# project (no registry: it has no dependencies), its tests run there with
# node --test against the native command, and its declarations checked by
# tsc on a small consumer. Exit 77 (skipped) without the native command.
#   run_tests.sh TARBALL COMMAND TESTS_DIR PROJECT_DIR
set -eu
tarball=$1 command=$2 tests=$3 project=$4
[ -x "$command" ] || { echo "no native command at $command: build the default preset first"; exit 77; }
rm -rf "$project"
mkdir -p "$project"
cp "$tests/dunmoral.test.mjs" "$tests/consumer.ts" "$tests/tsconfig.json" "$project/"
cd "$project"
printf '{"name":"dunmoral-consumer","private":true,"type":"module"}\n' >package.json
npm install --offline --no-audit --no-fund --silent "$tarball"
DUNMORAL_COMMAND=$command node --test dunmoral.test.mjs
if command -v tsc >/dev/null; then
    tsc --noEmit -p tsconfig.json
    echo "tsc: the declarations check"
else
    echo "tsc not found (node-typescript): the declarations are not checked"
fi
