#!/usr/bin/env bash
# file_blocks.sh FAULT_DRIVER BASELINE MAKE_INPUT: into a regular file, the
# loop of roman-filter makes writes that end where the file reaches a
# multiple of the block size, wherever in the file it starts; only the last
# write may end elsewhere. (Writes that straddle those places are copied
# into the page cache a third slower.) Unthreaded, each write is at most a
# block; side by side (to-file), a worker writes its slice's reports in one
# write, which may be longer. The output stays what the plain fgets/printf
# driver prints.
set -u
driver=$1 baseline=$2 make_input=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 2000 3 > "$work/in"
"$baseline" < "$work/in" > "$work/expected"
block=4096

failed=0
for position in 0 1 83 4095 4096 10000; do
    for threads in to-file ""; do
        # Reads never wait, as from a regular file: nothing is written early.
        # shellcheck disable=SC2086
        if ! "$driver" filter 1000 1000000 input=1000 output=$block regular $threads \
            position=$position log-writes < "$work/in" > "$work/out" 2> "$work/sizes" ||
            ! cmp -s "$work/out" "$work/expected"; then
            echo "output differs at position $position ${threads:-unthreaded}"
            failed=1
            continue
        fi
        most=$block
        [ -n "$threads" ] && most=$((3 * block))
        if ! awk -v at="$position" -v block=$block -v most=$most '
                NR > 1 && (at % block) != 0 { bad = 1; print "a write ends at " at }
                { at += $1; if ($1 <= 0 || $1 > most) { bad = 1; print "a write of " $1 } }
                END { exit bad }' "$work/sizes"; then
            echo "blocks out of place at position $position ${threads:-unthreaded}"
            failed=1
        fi
    done
done
exit $failed
