#!/usr/bin/env bash
# write_stalls.sh FAULT_DRIVER MAKE_INPUT: a write that writes nothing (as
# write(2) may on a full device) is a failure, ENOSPC, for roman-filter's
# loop and roman's reader alike: status 1 and "write: No space left on
# device", never a loop that tries again for ever; roman-filter's too where
# a thread shares the work (to-file).
set -u
driver=$1 make_input=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 2000 5 > "$work/in"
printf 'MMXXVI\n%.0s' $(seq 2000) > "$work/values"

failed=0
for run in "filter $work/in" "filter $work/in to-file" "filter $work/in to-file output=1000" "roman $work/values"; do
    set -- $run
    for after in 0 100 5000; do
        timeout 5 "$driver" "$1" 4096 4096 "stall-after=$after" "${@:3}" < "$2" > "$work/out" 2> "$work/err"
        status=$?
        if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "write: No space left on device" ] ||
            [ "$(stat -c %s "$work/out")" -ne "$after" ]; then
            echo "$run, stalled after $after bytes: status $status, $(stat -c %s "$work/out") bytes out"
            head -3 "$work/err"
            failed=1
        fi
    done
done
exit $failed
