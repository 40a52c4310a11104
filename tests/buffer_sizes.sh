#!/usr/bin/env bash
# buffer_sizes.sh FAULT_DRIVER BASELINE MAKE_INPUT FIXTURE.in...: the loop of roman-filter
# with tiny and odd buffer sizes, reads and writes of every awkward size, and
# interrupted calls, must print what the fixtures expect, and on generated
# input what the plain fgets/printf driver prints; so must it where it works
# side by side with a thread, as into a regular file (to-file).
set -u
driver=$1 baseline=$2 make_input=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 3000 7 > "$work/generated.in"
"$baseline" < "$work/generated.in" > "$work/generated.out"

failed=0
# MAX_READ MAX_WRITE [OPTION]...
while read -r settings; do
    for fixture in "$@" "$work/generated.in"; do
        expected=${fixture%.in}.out
        # shellcheck disable=SC2086
        if ! "$driver" filter $settings < "$fixture" > "$work/out" 2> "$work/err" ||
            ! cmp -s "$work/out" "$expected" || [ -s "$work/err" ]; then
            echo "differs with settings '$settings' on $(basename "$fixture")"; head -3 "$work/err"
            failed=1
        fi
    done
done <<'SETTINGS'
1 1 input=24 output=84
23 7 input=24 output=84
24 84 input=25 output=85
25 1000000 input=31 output=100
1000 13 input=37 output=150
4096 4096 input=64 output=4096 eintr
4096 50 input=4096 output=84 eintr
65536 1000000 input=131072 output=262144
1 262144 input=131072 output=262144
1 1 input=24 output=84 to-file
1000 13 input=37 output=150 regular to-file
4096 50 input=4096 output=84 eintr to-file
4096 4096 input=64 output=4096 eintr regular to-file
65536 1000000 input=131072 output=262144 to-file
65536 1000000 input=131072 output=262144 regular to-file
100 1000000 input=100 output=84 regular to-file position=83
4096 7 input=200 output=1000 to-file position=999
65536 1000000 input=131072 output=262144 regular to-file position=131071
SETTINGS
exit $failed
