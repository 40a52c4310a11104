#!/usr/bin/env bash
# bad_literals.sh CXX INCLUDE_DIR: every numeral literal that is not a
# canonical numeral with nothing after it must fail to compile, with a message
# that names the fault; a good one must compile, so that the failures are the
# literals' own. The literal's limit is proved on a signed char, read by the
# same code as the int (roman::detail::literal_value): past 127 takes eight
# letters, where an int's takes 2,147,484 M and minutes of compiling.
set -u
cxx=$1 include=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compile() { # compile DECLARATION: the compiler's output, and its status
    printf '#include <romtol/roman.hpp>\nusing namespace roman::literals;\nusing roman::detail::literal_value;\n%s\n' \
        "$1" > "$work/literal.cpp"
    "$cxx" -std=c++20 -fsyntax-only -I"$include" "$work/literal.cpp" > "$work/out" 2>&1
}

failed=0
while IFS= read -r good; do
    if ! compile "static_assert($good);"; then
        echo "a good literal does not compile: $good"; cat "$work/out"; failed=1
    fi
done <<GOOD
"MCMXCIV"_roman == 1994
literal_value<signed char>("CXXVII", 6) == 127
GOOD
while IFS=' ' read -r fault literal; do
    if compile "auto value = $literal;"; then
        echo "compiles, but must not: $literal"; failed=1
    elif ! grep -a -q "roman_literal_$fault" "$work/out"; then
        echo "fails without naming roman_literal_$fault: $literal"; cut -c1-200 "$work/out" | head -5; failed=1
    else
        echo "refused, naming roman_literal_$fault: $literal"
    fi
done <<CASES
is_not_a_canonical_numeral "IIII"_roman
is_not_a_canonical_numeral "IM"_roman
is_not_a_canonical_numeral "mcmxcivi"_roman
does_not_start_with_a_numeral "hello"_roman
does_not_start_with_a_numeral " X"_roman
is_empty ""_roman
has_text_after_the_numeral "X "_roman
has_text_after_the_numeral "XIV apples"_roman
is_too_large_for_int literal_value<signed char>("CXXVIII", 7)
CASES
exit $failed
