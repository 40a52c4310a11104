#!/usr/bin/env bash
# run_fuzz.sh FUZZER SEEDS SECONDS
# Fuzzes for SECONDS from the seed corpus; what it finds goes to a fresh
# corpus folder beside it, so that the seeds stay as they are committed.
set -eu
fuzzer=$1 seeds=$2 seconds=$3
corpus="corpus-$(basename "$fuzzer")"
rm -rf "$corpus"
mkdir "$corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$corpus" "$seeds"
