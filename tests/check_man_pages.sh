#!/usr/bin/env bash
# check_man_pages.sh MAN_DIR: every page must format with no warning from
# groff -ww, render with man --warnings -l, and pass mandoc -Tlint where
# mandoc is installed; its rendered text must not end a sentence twice
# ("stay.."), and a page of section 1 must give the usage error's exit
# status, 2, which every program shares.
set -u
cd "$1" || exit 1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
for page in man*/*.[0-9]; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    if [ -n "$warnings" ]; then echo "$page: $warnings"; status=1; fi
    if ! rendered=$(MANPAGER=cat MANWIDTH=80 man --warnings -l "$page" 2> "$errors") || [ -z "$rendered" ] ||
        [ -s "$errors" ]; then
        echo "$page does not render cleanly:"; cat "$errors"; status=1
    fi
    # Two periods, but not three: an ellipsis, or a path such as ../x, is
    # fine.
    if doubled=$(grep -E '(^|[^.])\.\.([^./]|$)' <<< "$rendered"); then
        echo "$page has a doubled period:"; echo "$doubled"; status=1
    fi
    case $page in
        man1/*)
            if ! sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' "$page" | grep -q '^\.B 2$'; then
                echo "$page gives no exit status 2"; status=1
            fi ;;
    esac
    # A page that only sources another is the other's to pass.
    if command -v mandoc > /dev/null && ! grep -q '^\.so ' "$page"; then
        lint=$(mandoc -Tlint "$page" 2>&1)
        if [ -n "$lint" ]; then echo "$lint"; status=1; fi
    fi
done
exit "$status"
