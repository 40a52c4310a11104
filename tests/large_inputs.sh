#!/usr/bin/env bash
# large_inputs.sh ROMAN_FILTER CASE
# Large inputs whose reports are known line by line: nothing may be lost.
set -u
program=$1 case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $case in
    one-mib-line)
        # 1 MiB of M and no line feed: 43690 pieces of 24 bytes and one of 16.
        head -c 1048576 /dev/zero | tr '\0' M > "$work/in"
        { yes "romtol():  $(printf 'M%.0s' {1..24}) -> 24000	Remainder = []" | head -n 43690
          echo "romtol():  $(printf 'M%.0s' {1..16}) -> 16000	Remainder = []"; } > "$work/expected" ;;
    million-empty-lines)
        yes '' | head -n 1000000 > "$work/in"
        yes 'romtol():   -> 0	Remainder = []' | head -n 1000000 > "$work/expected" ;;
    *) echo "unknown case $case"; exit 2 ;;
esac

"$program" < "$work/in" > "$work/out"
status=$?
[ "$status" -eq 0 ] || { echo "status $status"; exit 1; }
cmp "$work/expected" "$work/out"
