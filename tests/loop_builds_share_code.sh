#!/usr/bin/env bash
# loop_builds_share_code.sh NM OBJDUMP OBJECT...: roman-filter's inner loop
# is linked in two builds, plain (report_chunks.cpp) and for SSSE3
# (report_chunks_ssse3.cpp), found among the OBJECTs. A function that both
# define with external linkage (an inline function or a template from a
# header, the library's or std::'s) is one function to the linker, which
# keeps either copy: each must have the same code in both, or a processor
# without SSSE3 may be sent into the SSSE3 build.
set -u
nm=$1 objdump=$2
shift 2
# CMake may hand the objects over as one list, joined by semicolons.
for object in $(printf '%s\n' "$@" | tr ';' '\n'); do
    case $object in
        */report_chunks.cpp.o | */report_chunks.cpp.obj) plain=$object ;;
        */report_chunks_ssse3.cpp.o | */report_chunks_ssse3.cpp.obj) ssse3=$object ;;
    esac
done
if [ -z "${plain:-}" ] || [ -z "${ssse3:-}" ]; then
    echo "the two builds of the loop are not among: $*"; exit 2
fi
external_code() { "$nm" --defined-only "$1" | awk '$2 == "T" || $2 == "W" || $2 == "i" { print $3 }' | sort; }
code_of() {
    "$objdump" -d --no-addresses --no-show-raw-insn --disassemble="$2" "$1" |
        awk -v label="<$2>:" '$0 == label { on = 1; next } on && /^$/ { exit } on'
}
shared=0 failed=0
for symbol in $(comm -12 <(external_code "$plain") <(external_code "$ssse3")); do
    shared=$((shared + 1))
    if [ "$(code_of "$plain" "$symbol")" != "$(code_of "$ssse3" "$symbol")" ]; then
        echo "both builds define $symbol, with different code"; failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "$shared functions defined by both builds, each with the same code in both"
exit $failed
