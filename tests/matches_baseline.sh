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
    "$filter" < "$input" > "$work/filter"
    "$baseline" < "$input" > "$work/baseline"
    if ! cmp "$work/baseline" "$work/filter"; then
        echo "differs on $input"
        status=1
    fi
done
exit "$status"
