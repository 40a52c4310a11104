#!/usr/bin/env bash
# check_man_pages.sh MAN_DIR: every page must format with no warning from
# groff -ww, render with man -l, and pass mandoc -Tlint where mandoc is
# installed.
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
    # A page that only sources another is the other's to pass.
    if command -v mandoc > /dev/null && ! grep -q '^\.so ' "$page"; then
        lint=$(mandoc -Tlint -W warning "$page" 2>&1)
        if [ -n "$lint" ]; then echo "$lint"; status=1; fi
    fi
done
exit "$status"
