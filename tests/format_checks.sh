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

# Every compile is started at once, each into its own files, and the results
# are read in order: the checks are a dozen compiles of a second or more.
check() { # check N FORMAT: whether the format string FORMAT compiles, into $work/N.status
    printf '#include <%s>\n#include <string>\nstd::string f() { return %s("%s", roman::numeral{14}); }\n' \
        "$header" "$call" "$2" > "$work/$1.cpp"
    "$cxx" "${warnings[@]}" "${flags[@]}" -I"$include" -fsyntax-only "$work/$1.cpp" > "$work/$1.out" 2>&1
    echo $? > "$work/$1.status"
}
good=('{}' '{:r}' '{:*<9r}' '{:^12R}' '{:V}' '{:>8uN}' '{:A}' '{:N}')
# The last: a fill that is not valid UTF-8, whose lead byte would take the
# closing braces in (written as a C++ escape, the source stays ASCII).
bad=('{:d}' '{:+}' '{:.3}' '{:05}' '{:Rr}' '{:#}' '{:NV}' '{:\xe2}}>3}')
if [ "$library" = std ]; then
    { "$cxx" "${warnings[@]}" -I"$include" "$source" "${flags[@]}" -o "$work/test" && "$work/test"; } \
        > "$work/table.out" 2>&1 &
    table=$!
fi
for i in "${!good[@]}"; do check "good$i" "${good[$i]}" & done
for i in "${!bad[@]}"; do check "bad$i" "${bad[$i]}" & done

failed=0
if [ "$library" = std ] && ! wait "$table"; then
    cat "$work/table.out"; echo "the table test fails with $cxx and libc++"; failed=1
fi
wait
for i in "${!good[@]}"; do
    if [ "$(cat "$work/good$i.status")" != 0 ]; then
        echo "does not compile: ${good[$i]}"; head -5 "$work/good$i.out"; failed=1
    fi
done
for i in "${!bad[@]}"; do
    if [ "$(cat "$work/bad$i.status")" = 0 ]; then
        echo "compiles, but must not: ${bad[$i]}"; failed=1
    else
        echo "refused at compile time: ${bad[$i]}"
    fi
done
exit $failed
