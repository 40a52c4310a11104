#!/usr/bin/env bash
# expect_failure.sh PROGRAM CASE
# Runs PROGRAM where its input or output fails and requires status 1 (soon:
# an endless input must not keep it running), the
# one-line message "NAME: write error: ..." or "NAME: read error: ..." with
# the system's reason on standard error, and no output for unread input.
set -u
program=$1 case=$2
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'MCMXCIV\nxiv\n' > "$work/small"
yes 'MMXXVI' | head -n 20000 > "$work/large" # more output than a stream buffer

case $case in
    full-small)     "$program" < "$work/small" > /dev/full 2> "$work/err" ;;
    full-large)     "$program" < "$work/large" > /dev/full 2> "$work/err" ;;
    # Endless input: the program must stop reading once its output fails.
    full-endless)   timeout 20 bash -c 'yes MMXXVI | "$0" > /dev/full' "$program" 2> "$work/err" ;;
    closed-stdout)  "$program" < "$work/small" >&- 2> "$work/err" ;;
    closed-stdin)   "$program" <&- > "$work/out" 2> "$work/err" ;;
    directory-stdin) "$program" < / > "$work/out" 2> "$work/err" ;;
    *) echo "unknown case $case"; exit 2 ;;
esac
status=$?

case $case in
    full-*)          expected="$name: write error: No space left on device" ;;
    closed-stdout)   expected="$name: write error: Bad file descriptor" ;;
    closed-stdin)    expected="$name: read error: Bad file descriptor" ;;
    directory-stdin) expected="$name: read error: Is a directory" ;;
esac

ok=1
if [ "$status" -ne 1 ]; then echo "status $status, expected 1"; ok=0; fi
if [ "$(cat "$work/err")" != "$expected" ] || [ "$(wc -l < "$work/err")" -ne 1 ]; then
    echo "standard error:"; cat "$work/err"; echo "expected: $expected"; ok=0
fi
if [ -e "$work/out" ] && [ -s "$work/out" ]; then
    echo "output for input that was never read:"; head -5 "$work/out"; ok=0
fi
[ "$ok" -eq 1 ]
