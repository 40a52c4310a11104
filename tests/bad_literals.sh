#!/usr/bin/env bash
# bad_literals.sh CXX INCLUDE_DIR [too-large]: every numeral literal that is
# not a canonical numeral with nothing after it must fail to compile, with a
# message that names the fault; a good one must compile, so that the failures
# are the literals' own. With too-large, also a literal of 2,147,484 M, which
# takes g++ half a minute (and clang several).
set -u
cxx=$1 include=$2 too_large=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compile() { # compile LITERAL: the compiler's output, and its status
    printf '#include <romtol/roman.hpp>\nusing namespace roman::literals;\nint value = %s_roman;\n' "$1" \
        > "$work/literal.cpp"
    # Compilers stop a constant evaluation after a million steps or so by
    # default; the literal too large for int takes tens of millions.
    local steps="-fconstexpr-loop-limit=100000000 -fconstexpr-ops-limit=4000000000"
    "$cxx" --version | grep -q clang && steps=-fconstexpr-steps=100000000
    "$cxx" -std=c++20 $steps -fsyntax-only -I"$include" "$work/literal.cpp" > "$work/out" 2>&1
}

failed=0
if ! compile '"MCMXCIV"'; then
    echo "a good literal does not compile:"; cat "$work/out"; exit 1
fi
big=\"$(head -c 2147484 /dev/zero | tr '\0' M)\" # 2,147,484,000 > INT_MAX
while IFS=' ' read -r fault literal; do
    [ -z "$fault" ] && continue
    [ "$literal" = BIG ] && literal=$big
    if compile "$literal"; then
        echo "compiles, but must not: ${literal:0:40}"; failed=1
    elif ! grep -a -q "roman_literal_$fault" "$work/out"; then
        echo "fails without naming roman_literal_$fault: ${literal:0:40}"; cut -c1-200 "$work/out" | head -5; failed=1
    else
        echo "refused, naming roman_literal_$fault: ${literal:0:40}"
    fi
done <<CASES
is_not_a_canonical_numeral "IIII"
is_not_a_canonical_numeral "IM"
is_not_a_canonical_numeral "mcmxcivi"
does_not_start_with_a_numeral "hello"
does_not_start_with_a_numeral " X"
is_empty ""
has_text_after_the_numeral "X "
has_text_after_the_numeral "XIV apples"
${too_large:+is_too_large_for_int BIG}
CASES
exit $failed
