#!/usr/bin/env bash
# matches_baseline.sh ROMAN_FILTER BASELINE MAKE_INPUT INPUT...
# roman-filter must print exactly what the plain fgets/printf driver prints,
# on generated input and on each INPUT file.
set -u
filter=$1 baseline=$2 make_input=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 20000 7 > "$work/generated" || exit 1
status=0
for input in "$work/generated" "$@"; do
    "$baseline" < "$input" > "$work/baseline"
    # Into a regular file, where a thread shares the work, and into a
    # pipe, which it writes itself.
    "$filter" < "$input" > "$work/filter"
    "$filter" < "$input" | cat > "$work/filter-piped"
    for output in filter filter-piped; do
        if ! cmp "$work/baseline" "$work/$output"; then
            echo "$output differs on $input"
            status=1
        fi
    done
done
exit "$status"
