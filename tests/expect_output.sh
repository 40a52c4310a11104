#!/usr/bin/env bash
# expect_output.sh PROGRAM INPUT EXPECTED [ARGUMENT...]
# Runs PROGRAM with the arguments on INPUT and requires its standard output to
# be EXPECTED byte for byte, with nothing on standard error and status 0.
set -u
program=$1 input=$2 expected=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" "$@" < "$input" > "$work/out" 2> "$work/err"
status=$?
ok=1
if [ "$status" -ne 0 ]; then echo "status $status, expected 0"; ok=0; fi
if [ -s "$work/err" ]; then echo "unexpected standard error:"; cat "$work/err"; ok=0; fi
if ! cmp "$expected" "$work/out"; then
    diff <(od -c "$expected") <(od -c "$work/out") | head -40
    ok=0
fi
[ "$ok" -eq 1 ]
