#!/usr/bin/env python3
"""Runs two builds of romtol_bench in interleaved pairs (A, B, A, B, ...) and
prints, per benchmark, the median, min and max of the per-pair ratio B/A of
the time per iteration; and, within each build, the time per byte of each
marked numeral over the classic one (bm_spelled_*: classic bytes/s over the
form's bytes/s), median, min and max over the runs.

usage: pair_runs.py A_BINARY B_BINARY [PAIRS] [FILTER]"""
import json
import statistics
import subprocess
import sys


def run(binary, flt):
    out = subprocess.run([binary, f"--benchmark_filter={flt}", "--benchmark_min_time=0.1",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"]}


def classic_of(name):
    """The benchmark of the classic numeral that the marked form's benchmark
    name is measured against; None when name is not a marked form's."""
    group, _, case = name.partition("/")
    if not group.startswith("bm_spelled_") or "classic" in case:
        return None
    return f"{group}/{case.split('_')[0]}_classic" if group.endswith("from_chars") else f"{group}/classic"


def per_byte(results):
    """Time per byte of each marked form over its classic numeral."""
    ratios = {}
    for name, b in results.items():
        classic = classic_of(name)
        if classic:
            ratios[name] = results[classic]["bytes_per_second"] / b["bytes_per_second"]
    return ratios


def line(name, values):
    return (f"{name:48} median {statistics.median(values):6.3f}  min {min(values):6.3f}"
            f"  max {max(values):6.3f}  runs {len(values)}")


def main():
    a, b = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    flt = sys.argv[4] if len(sys.argv) > 4 else "."
    pair_ratio, bytes_a, bytes_b = {}, {}, {}
    for _ in range(pairs):
        ra, rb = run(a, flt), run(b, flt)
        for name in ra:
            pair_ratio.setdefault(name, []).append(rb[name]["real_time"] / ra[name]["real_time"])
        for store, r in ((bytes_a, ra), (bytes_b, rb)):
            for name, v in per_byte(r).items():
                store.setdefault(name, []).append(v)
    print("B/A time per iteration, per pair:")
    for name, v in pair_ratio.items():
        print(line(name, v))
    for label, store in (("A", bytes_a), ("B", bytes_b)):
        print(f"{label}: time per byte over the classic numeral:")
        for name, v in store.items():
            print(line(name, v))


if __name__ == "__main__":
    main()
