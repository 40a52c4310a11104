#!/usr/bin/env bash
# parallel_test.sh PARALLEL ROMAN_FILTER MAKE_INPUT: GNU parallel, splitting the
# input at line feeds and keeping the order, prints what one roman-filter
# prints.
set -eu
parallel=$1 filter=$2 make_input=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 50000 5 > "$work/in"
"$filter" < "$work/in" > "$work/one"
HOME=$work "$parallel" --will-cite --pipe --keep-order --block 64k -j 4 "$filter" < "$work/in" > "$work/parallel"
cmp "$work/one" "$work/parallel"
