#!/usr/bin/env bash
# format_checks.sh fmt|std CXX INCLUDE_DIR TEST_SOURCE
# A format string whose format options roman::numeral does not take must not
# compile, where the library checks format strings at compile time; a good
# one must. With std, CXX is a clang with libc++ 16, which needs
# -fexperimental-library for <format>: the table test (TEST_SOURCE) is built
# and run with it too, under the same strict warnings as the other public
# headers.
set -u
library=$1 cxx=$2 include=$3 source=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $library in
    fmt) header=romtol/fmt.hpp call=fmt::format flags=() ;;
    std) header=romtol/format.hpp call=std::format flags=(-stdlib=libc++ -fexperimental-library) ;;
    *) echo "unknown library $library"; exit 2 ;;
esac
# A user's strictest warnings, as for the other public headers.
warnings=(-std=c++20 -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
          -Wcast-qual -Wundef -Werror)

failed=0
if [ "$library" = std ]; then
    if ! "$cxx" "${warnings[@]}" -I"$include" "$source" "${flags[@]}" -o "$work/test" || ! "$work/test"; then
        echo "the table test fails with $cxx and libc++"; failed=1
    fi
fi

compiles() { # compiles FORMAT: whether the format string FORMAT compiles
    printf '#include <%s>\n#include <string>\nstd::string f() { return %s("%s", roman::numeral{14}); }\n' \
        "$header" "$call" "$1" > "$work/check.cpp"
    "$cxx" "${warnings[@]}" "${flags[@]}" -I"$include" -fsyntax-only "$work/check.cpp" > "$work/out" 2>&1
}
for format in '{}' '{:r}' '{:*<9r}' '{:^12R}' '{:V}' '{:>8uN}' '{:A}' '{:N}'; do
    if ! compiles "$format"; then echo "does not compile: $format"; head -5 "$work/out"; failed=1; fi
done
# The last: a fill that is not valid UTF-8, whose lead byte would take the
# closing braces in (written as a C++ escape, the source stays ASCII).
for format in '{:d}' '{:+}' '{:.3}' '{:05}' '{:Rr}' '{:#}' '{:NV}' '{:\xe2}}>3}'; do
    if compiles "$format"; then echo "compiles, but must not: $format"; failed=1; else echo "refused at compile time: $format"; fi
done
exit $failed
