#!/usr/bin/env bash
# check_man_pages.sh MAN_DIR: every page must format with no warning from
# groff -ww and render with man -l.
set -u
cd "$1" || exit 1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
for page in man*/*.[0-9]; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then echo "$page: $warnings"; status=1; fi
    if ! rendered=$(MANPAGER=cat MANWIDTH=80 man -l "$page" 2> "$errors") || [ -z "$rendered" ] ||
        [ -s "$errors" ]; then
        echo "$page does not render cleanly:"; cat "$errors"; status=1
    fi
done
exit "$status"
