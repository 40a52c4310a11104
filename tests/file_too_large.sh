#!/usr/bin/env bash
# file_too_large.sh ROMAN_FILTER BASELINE MAKE_INPUT: into a regular file,
# roman-filter shares the work with a thread; a write that fails there (past the
# file size limit, with SIGXFSZ ignored: EFBIG) must still end it with
# status 1 and "write error: File too large", the file holding exactly the
# output up to the limit.
set -u
filter=$1 baseline=$2 make_input=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$make_input" 100000 3 > "$work/in"
"$baseline" < "$work/in" > "$work/expected"

failed=0
# Limits in bash's units of 1024 bytes: inside the first block written, on a
# block's edge, and blocks in.
for limit in 1 128 2000; do
    (trap '' XFSZ; ulimit -f "$limit"; exec "$filter" < "$work/in" > "$work/out" 2> "$work/err")
    status=$?
    size=$(stat -c %s "$work/out")
    if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "roman-filter: write error: File too large" ] ||
        [ "$size" -ne $((limit * 1024)) ] || ! cmp -s "$work/out" <(head -c "$size" "$work/expected"); then
        echo "limit $limit KiB: status $status, $size bytes out"
        head -3 "$work/err"
        failed=1
    fi
done
exit $failed
