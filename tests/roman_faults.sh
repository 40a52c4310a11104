#!/usr/bin/env bash
# roman_faults.sh FAULT_DRIVER ROMAN MAKE_VALUES: roman's line reader, fed in
# ragged reads with short writes and interrupted calls (EINTR), must print
# what roman prints for the same input.
set -u
driver=$1 roman=$2 make_values=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_values" 3000 9 > "$work/in"
printf '  14\t\r\nix' >> "$work/in" # blanks, a CR, and no final line feed
"$roman" < "$work/in" > "$work/expected"

failed=0
while read -r settings; do
    # shellcheck disable=SC2086
    if ! "$driver" roman $settings < "$work/in" > "$work/out" 2> "$work/err" ||
        ! cmp -s "$work/out" "$work/expected" || [ -s "$work/err" ]; then
        echo "differs with settings '$settings'"; head -3 "$work/err"
        failed=1
    fi
done <<'SETTINGS'
1 1 eintr
3 7 eintr
4096 5
65536 1000000 eintr
SETTINGS
exit $failed
