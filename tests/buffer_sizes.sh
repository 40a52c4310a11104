#!/usr/bin/env bash
# buffer_sizes.sh DRIVER BASELINE MAKE_INPUT FIXTURE.in...: the loop of roman-filter
# with tiny and odd buffer sizes, reads and writes of every awkward size, and
# interrupted calls, must print what the fixtures expect, and on generated
# input what the plain fgets/printf driver prints.
set -u
driver=$1 baseline=$2 make_input=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 3000 7 > "$work/generated.in"
"$baseline" < "$work/generated.in" > "$work/generated.out"

failed=0
# INPUT_SIZE OUTPUT_SIZE MAX_READ MAX_WRITE [eintr]
while read -r settings; do
    for fixture in "$@" "$work/generated.in"; do
        expected=${fixture%.in}.out
        # shellcheck disable=SC2086
        if ! "$driver" $settings < "$fixture" > "$work/out" 2> "$work/err" ||
            ! cmp -s "$work/out" "$expected" || [ -s "$work/err" ]; then
            echo "differs with settings '$settings' on $(basename "$fixture")"; head -3 "$work/err"
            failed=1
        fi
    done
done <<'SETTINGS'
24 84 1 1
24 84 23 7
25 85 24 84
31 100 25 1000000
37 150 1000 13
64 4096 4096 4096 eintr
4096 84 4096 50 eintr
131072 262144 65536 1000000
131072 262144 1 262144
SETTINGS
exit $failed
