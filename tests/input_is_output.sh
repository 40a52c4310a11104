#!/usr/bin/env bash
# input_is_output.sh PROGRAM [files]: an input that is the output, the same
# regular file not yet read to its end, is refused, as GNU cat refuses it:
# "NAME: FILE: input file is output file", status 1, the file unchanged.
# With files, also as a FILE operand, among others that are read. The file
# size is bounded (ulimit -f), so that a program that fails this cannot fill
# the disk.
set -u
program=$1 files=${2:-}
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -f 2048 # blocks of 512 bytes: 1 MiB
printf 'XIV\nMMXXVI\n' > f
cp f before
printf 'IX\n' > g

failed=0
check() { # check WHAT STATUS EXPECTED_STATUS EXPECTED_MESSAGE
    if [ "$2" -ne "$3" ] || [ "$(cat err)" != "$4" ] || ! cmp -s f before; then
        echo "$1: status $2, standard error: $(head -c 200 err); f is $(stat -c %s f) bytes"
        failed=1
    fi
    cp before f
}
"$program" < f >> f 2> err
check "$name < f >> f" $? 1 "$name: -: input file is output file"
if [ -n "$files" ]; then
    "$program" f >> f 2> err
    check "$name f >> f" $? 1 "$name: f: input file is output file"
    cp g out
    "$program" g f - < /dev/null >> g 2> err
    check "$name g f - >> g" $? 1 "$name: g: input file is output file"
    "$program" f g >> out 2> err
    check "$name f g >> out" $? 0 ""
fi
# Truncated first, the input is empty: nothing to refuse, as with cat.
"$program" < f > f 2> err
status=$?
if [ "$status" -ne 0 ] || [ -s f ] || [ -s err ]; then
    echo "$name < f > f: status $status, f is $(stat -c %s f) bytes"; failed=1
fi
exit $failed
