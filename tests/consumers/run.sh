#!/usr/bin/env bash
# run.sh BUILD_DIR SOURCE_DIR C_COMPILER CXX_COMPILER
# Installs BUILD_DIR into a temporary prefix, then builds and runs a C
# program through pkg-config; C++ programs through find_package(romtol)
# (romtol::romtol with romtol::roman, romtol::roman alone, and romtol::romtol
# from C++17); the same without exceptions and RTTI on a plain command line;
# and the same programs with the source tree taken by add_subdirectory(),
# which must leave the parent's build type alone and add only the library.
set -eu
build=$1 source=$2 cc=$3 cxx=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" > /dev/null
pc_file=$(find "$prefix" -name romtol.pc)
export LD_LIBRARY_PATH="$(dirname "$(dirname "$pc_file")")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
if [ -e "$prefix/include/roman.hpp" ]; then
    echo "installs include/roman.hpp"; exit 1
fi
# Every header of the source tree, public or under detail/, is installed.
(cd "$source/include" && find . -name '*.h*') | while read -r header; do
    if [ ! -e "$prefix/include/$header" ]; then
        echo "does not install include/$header"; exit 1
    fi
done

echo "pkg-config and C:"
flags=$(PKG_CONFIG_PATH=$(dirname "$pc_file") pkg-config --cflags --libs romtol)
"$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror "$here/consumer.c" $flags -o "$work/c_consumer"
"$work/c_consumer"

run_all() { # run_all DIR: the three C++ programs built there
    "$1/consumer"
    "$1/header_only"
    "$1/c_api_cxx17"
}

echo "find_package and C++:"
cmake -S "$here/find_package" -B "$work/find_package" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" > /dev/null
cmake --build "$work/find_package" > /dev/null
run_all "$work/find_package"

echo "C++ without exceptions and RTTI:"
"$cxx" -std=c++20 -fno-exceptions -fno-rtti -Wall -Wextra -Wpedantic -Werror "$here/consumer.cpp" \
    -I"$prefix/include" -L"$(dirname "$(dirname "$pc_file")")" -lromtol -o "$work/cxx_consumer"
"$work/cxx_consumer"

echo "add_subdirectory and C++:"
cmake -S "$here/add_subdirectory" -B "$work/add_subdirectory" -DROMTOL_SOURCE_DIR="$source" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" > "$work/configure.log" || {
    cat "$work/configure.log"; exit 1; }
grep "romtol's target" "$work/configure.log"
cmake --build "$work/add_subdirectory" > /dev/null
run_all "$work/add_subdirectory"
