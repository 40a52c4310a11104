#!/usr/bin/env bash
# header_builds.sh MODE CC CXX INCLUDE_DIR
# strict-warnings: the public headers, included with plain -I (not as system
# headers), compile without a warning under a user's strictest flags, in C
# and in C++, with every integer type the templates take; and each header of
# detail/ compiles with nothing but detail/ to include.
# cxx17: <romtol/roman.hpp> under C++17 stops with one error, which says
# that it needs C++20; under C++20 the same file compiles.
set -u
mode=$1 cc=$2 cxx=$3 include=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
common="-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wcast-qual -Wundef -Werror"
cxx_only="-Wold-style-cast"
"$cxx" --version | grep -q clang || cxx_only="$cxx_only -Wuseless-cast"

case $mode in
strict-warnings)
    cat > "$work/use.cpp" <<'CPP'
#include <romtol.h>
#include <romtol/roman.hpp>
#include <romtol/ostream.hpp>
#include <romtol/natural.hpp>
#include <romtol/text.hpp>

#include <sstream>

using namespace roman::literals;

template <class T>
bool use(const char *text, char *out, std::size_t size)
{
    T value{};
    const auto lenient = roman::from_chars(text, text + 8, value);
    const auto strict = roman::from_chars(text, text + 8, value, roman::form::strict);
    const auto written = roman::to_chars(out, out + size, value, roman::letter_case::lower);
    const roman::spelling spelling{roman::letter_case::upper, roman::script::unicode, 2};
    const auto spelled = roman::to_chars(out, out + size, value, spelling);
    const auto unicode = roman::from_chars(text, text + 8, value, roman::form::strict, roman::script::unicode);
    return lenient.ec == strict.ec && written.ec == spelled.ec && unicode.ec == std::errc{} &&
           roman::numeral_size(value) < size && roman::numeral_size(value, spelling) < size;
}

bool use_all(const char *text, char *out, std::size_t size)
{
    return use<char>(text, out, size) && use<signed char>(text, out, size) &&
           use<unsigned char>(text, out, size) && use<short>(text, out, size) &&
           use<unsigned short>(text, out, size) && use<int>(text, out, size) &&
           use<unsigned>(text, out, size) && use<long>(text, out, size) &&
           use<unsigned long>(text, out, size) && use<long long>(text, out, size) &&
           use<unsigned long long>(text, out, size) && "MCMXCIV"_roman == 1994 &&
           is_roman(*text) && romtol(text, nullptr) > 0;
}

std::uint64_t sum_of_numerals(std::string_view text)
{
    std::uint64_t sum = 0;
    for (const roman::text_numeral n : roman::text_numerals(text, {roman::text_rule::every, 2, 0, true}))
        sum += n.value;
    return sum;
}

bool in_natural_order(std::string_view a, std::string_view b)
{
    return roman::natural_compare(a, b, {true}) < 0 && roman::natural_key(a) < roman::natural_key(b);
}

bool print(long value)
{
    std::ostringstream out;
    out << roman::numeral{value};
    return out.good();
}
CPP
    printf '#include <romtol.h>\nsize_t write(char *buf, size_t size) { const char *errstr; return romtonum("XIV", 1, 20, &errstr) == 14 ? ltorom(buf, size, 14, ROMTOL_LOWER) : 0; }\nint use(const char *text) { char *end; return is_roman(*text) && romtol(text, &end) > 0; }\n' \
        > "$work/use.c"
    status=0
    # shellcheck disable=SC2086
    "$cxx" -std=c++20 $common $cxx_only -I"$include" -c "$work/use.cpp" -o "$work/cpp.o" || status=1
    # shellcheck disable=SC2086
    "$cc" -std=c99 $common -I"$include" -c "$work/use.c" -o "$work/c.o" || status=1
    headers="romtol.h romtol/roman.hpp romtol/spelling.hpp romtol/numeral_format.hpp romtol/ostream.hpp romtol/format.hpp romtol/text.hpp romtol/natural.hpp"
    printf '#include <fmt/format.h>\n' > "$work/has_fmt.cpp"
    "$cxx" -std=c++20 -fsyntax-only "$work/has_fmt.cpp" 2> /dev/null && headers="$headers romtol/fmt.hpp"
    for header in $headers; do
        printf '#include <%s>\n' "$header" > "$work/alone.cpp"
        # shellcheck disable=SC2086
        "$cxx" -std=c++20 $common $cxx_only -I"$include" -c "$work/alone.cpp" -o "$work/alone.o" || status=1
    done
    # Each header of detail/ alone, where nothing above detail/ is there to
    # be found: the public headers build on detail/, never the other way.
    mkdir -p "$work/detail_only/romtol"
    cp -R "$include/romtol/detail" "$work/detail_only/romtol/"
    for header in "$include"/romtol/detail/*.hpp; do
        printf '#include <romtol/detail/%s>\n' "$(basename "$header")" > "$work/alone.cpp"
        # shellcheck disable=SC2086
        "$cxx" -std=c++20 $common $cxx_only -I"$work/detail_only" -c "$work/alone.cpp" -o "$work/alone.o" || {
            echo "$header needs a header above detail/"; status=1; }
    done
    [ "$status" -eq 0 ] && echo "no warning from $cxx or $cc"
    exit $status
    ;;
cxx17)
    printf '#include <romtol/roman.hpp>\nint main() { return 0; }\n' > "$work/use.cpp"
    if ! "$cxx" -std=c++20 -I"$include" -fsyntax-only "$work/use.cpp"; then
        echo "does not compile as C++20"; exit 1
    fi
    if "$cxx" -std=c++17 -I"$include" -fsyntax-only "$work/use.cpp" > "$work/out" 2>&1; then
        echo "compiles as C++17"; exit 1
    fi
    cat "$work/out"
    errors=$(grep -c 'error:' "$work/out")
    if ! grep -q 'needs C++20' "$work/out" || [ "$errors" -ne 1 ]; then
        echo "expected one error that says it needs C++20, got $errors"; exit 1
    fi
    ;;
*)
    echo "unknown mode $mode"; exit 2 ;;
esac
