#!/usr/bin/env python3
"""Builds the project in Release with the benchmarks and prints a table:
romtol() against strtol() per call, roman::to_chars() against std::to_chars()
and the strict reading against the lenient one over 1 to 3999, roman-filter against the plain
fgets/printf driver on two million lines, and roman-filter's peak memory on
two million lines against two hundred thousand, and on 100 MiB against 1 MiB;
and the roman command against a Python loop over Debian's python3-roman on
two million values.

    python3 bench/run.py [--quick]

--quick uses a tenth of the input and fewer repetitions."""
import json
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
QUICK = "--quick" in sys.argv[1:]
GNU_TIME = "/usr/bin/time"
LINES = 200_000 if QUICK else 2_000_000
RUNS = 3 if QUICK else 9


def build():
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release",
                    "-DROMTOL_BUILD_BENCH=ON", "-DROMTOL_BUILD_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(os.cpu_count() or 2)],
                   check=True, stdout=subprocess.DEVNULL)


def input_file(lines):
    """The generated input of that many lines, made once."""
    path = os.path.join(BUILD, f"input-{lines}.txt")
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as out:
            subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_input.py"),
                            str(lines), "1"], check=True, stdout=out)
        os.replace(path + ".tmp", path)
    return path


def sized_file(size):
    """size bytes of the generated input, repeated as often as needed."""
    path = os.path.join(BUILD, f"input-{size}-bytes.txt")
    if not os.path.exists(path):
        with open(input_file(LINES), "rb") as source:
            block = source.read()
        with open(path + ".tmp", "wb") as out:
            left = size
            while left > 0:
                out.write(block[:left])
                left -= min(left, len(block))
        os.replace(path + ".tmp", path)
    return path


def run(program, path):
    """Wall time in seconds and peak resident size in KiB of one run."""
    # GNU time reports the peak of the program alone; the rusage of a child
    # of this script would count the interpreter's memory from before exec.
    # Without address randomisation (setarch -R) the peak is the same from
    # run to run; with it, it wanders by some 100 KiB.
    with open(path, "rb") as stdin, open(os.devnull, "wb") as stdout:
        start = time.perf_counter()
        result = subprocess.run(["setarch", "-R", GNU_TIME, "-f", "%M", program], stdin=stdin,
                                stdout=stdout, stderr=subprocess.PIPE, text=True)
        elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{program} failed: {result.stderr}")
    return elapsed, int(result.stderr.split()[-1])


def values_file(count):
    """count values for the roman command, made once."""
    path = os.path.join(BUILD, f"values-{count}.txt")
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as out:
            subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_values.py"),
                            str(count), "1"], check=True, stdout=out)
        os.replace(path + ".tmp", path)
    return path


def roman_against_python(count):
    """The best times of roman and of the Python loop on count values, after
    checking that both print the same."""
    path = values_file(count)
    roman_program = os.path.join(BUILD, "roman")
    python_loop = ["/usr/bin/python3", os.path.join(ROOT, "bench", "roman_python.py")]
    outputs = []
    for command in ([roman_program], python_loop):
        with open(path, "rb") as stdin:
            outputs.append(subprocess.run(command, stdin=stdin, capture_output=True, check=True).stdout)
    if outputs[0] != outputs[1]:
        sys.exit("roman and the Python loop print different results")
    roman_times, python_times = [], []
    for _ in range(3):
        for command, times in (([roman_program], roman_times), (python_loop, python_times)):
            with open(path, "rb") as stdin, open(os.devnull, "wb") as stdout:
                start = time.perf_counter()
                subprocess.run(command, stdin=stdin, stdout=stdout, check=True)
                times.append(time.perf_counter() - start)
    return min(roman_times), min(python_times)


def median_peak(runs):
    """The median peak resident size of (time, peak) runs."""
    return statistics.median(peak for _, peak in runs)


def per_call_times():
    """The best ns per call of each micro-benchmark over its repetitions,
    run in random order: noise from the rest of the machine only adds."""
    result = subprocess.run(
        [os.path.join(BUILD, "bench", "romtol_bench"), "--benchmark_format=json",
         f"--benchmark_repetitions={RUNS}", "--benchmark_enable_random_interleaving=true"],
        check=True, capture_output=True, text=True)
    times = {}
    for row in json.loads(result.stdout)["benchmarks"]:
        if row.get("run_type") == "iteration":
            name = row["run_name"]
            times[name] = min(times.get(name, row["cpu_time"]), row["cpu_time"])
    return times


def main():
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit(f"{GNU_TIME} is missing: apt-get install time")
    if subprocess.run(["/usr/bin/python3", "-c", "import roman"], capture_output=True).returncode:
        sys.exit("Debian's python3-roman is missing: apt-get install python3-roman")
    build()
    print(f"machine: {os.cpu_count()} cores; input: {LINES} lines\n")

    times = per_call_times()
    print(f"{'per call':<36} {'ns':>8}")
    for name, ns in sorted(times.items()):
        print(f"{name:<36} {ns:8.1f}")
    call_ratio = times["bm_romtol/numeral_15"] / times["bm_strtol/decimal_15"]
    write_ratio = times["bm_roman_to_chars/upper_1_to_3999"] / times["bm_std_to_chars/1_to_3999"]
    strict_ratio = (times["bm_from_chars_form/strict_1_to_3999"] /
                    times["bm_from_chars_form/lenient_1_to_3999"])

    big = input_file(LINES)
    filter_program = os.path.join(BUILD, "roman-filter")
    baseline_program = os.path.join(BUILD, "bench", "baseline_filter")
    filter_runs, baseline_runs = [], []
    for _ in range(RUNS):  # interleaved, so that both see the same machine
        filter_runs.append(run(filter_program, big))
        baseline_runs.append(run(baseline_program, big))
    # The best time, and the median peak in case the machine adds noise.
    filter_best, peak_big = min(t for t, _ in filter_runs), median_peak(filter_runs)
    baseline_best, baseline_peak = min(t for t, _ in baseline_runs), median_peak(baseline_runs)
    print(f"\n{'program':<36} {'s':>8} {'lines/s':>12} {'peak KiB':>9}")
    print(f"{'roman-filter':<36} {filter_best:8.3f} {LINES / filter_best:12.0f} {peak_big:9.0f}")
    print(f"{'baseline (fgets + printf)':<36} {baseline_best:8.3f} {LINES / baseline_best:12.0f} "
          f"{baseline_peak:9.0f}")
    speedup = baseline_best / filter_best

    def filter_peak(path):
        return median_peak([run(filter_program, path) for _ in range(5)])

    memory_ratio = peak_big / filter_peak(input_file(LINES // 10))
    mib = 1 << 20
    size_ratio = filter_peak(sized_file(100 * mib)) / filter_peak(sized_file(mib))

    values = LINES
    roman_best, python_best = roman_against_python(values)
    print(f"{'roman, ' + str(values) + ' values':<36} {roman_best:8.3f} {values / roman_best:12.0f}")
    print(f"{'python3-roman loop, same values':<36} {python_best:8.3f} {values / python_best:12.0f}")
    roman_speedup = python_best / roman_best

    print("\nratio                                  value  goal")
    print(f"romtol / strtol, 15 digits, per call  {call_ratio:6.2f}  <= 0.50")
    print(f"roman / std to_chars, 1 to 3999       {write_ratio:6.2f}  <= 1.50")
    print(f"strict / lenient reading, 1 to 3999   {strict_ratio:6.2f}  <= 1.50")
    print(f"baseline time / roman-filter time      {speedup:6.2f}  >= 2.00")
    print(f"peak memory, {LINES} / {LINES // 10} lines   {memory_ratio:6.2f}  <= 1.10")
    print(f"peak memory, 100 MiB / 1 MiB of input  {size_ratio:6.2f}  <= 1.10")
    print(f"python3-roman time / roman time        {roman_speedup:6.1f}  >= 20")
    met = (call_ratio <= 0.5 and write_ratio <= 1.5 and strict_ratio <= 1.5 and speedup >= 2.0
           and memory_ratio <= 1.10 and size_ratio <= 1.10 and roman_speedup >= 20)
    print("\nall goals met" if met else "\nsome goal missed")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
