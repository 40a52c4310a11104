#!/usr/bin/env python3
"""Builds the project in Release with the benchmarks and prints a table:
romtol() against strtol() per call, roman::to_chars() against std::to_chars()
and the strict reading against the lenient one over 1 to 3999, roman-filter against the plain
fgets/printf driver on two million lines and through a pipe against copying
its output through one, and roman-filter's peak memory on
two million lines against two hundred thousand, and on 100 MiB against 1 MiB;
and the roman command against a Python loop over Debian's python3-roman on
two million values.

    python3 bench/run.py [--quick]

--quick uses a tenth of the input and fewer repetitions."""
import json
import os
import shutil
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


def generated_file(generator, count):
    """What tests/GENERATOR.py writes for count lines with seed 1, made once."""
    path = os.path.join(BUILD, f"{generator}-{count}.txt")
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as out:
            subprocess.run([sys.executable, os.path.join(ROOT, "tests", f"{generator}.py"),
                            str(count), "1"], check=True, stdout=out)
        os.replace(path + ".tmp", path)
    return path


def input_file(lines):
    """The generated input of roman-filter, of that many lines."""
    return generated_file("make_input", lines)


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


def peak_kib(program, path):
    """The peak resident size in KiB of one run, the median of five."""
    # GNU time reports the peak of the program alone; the rusage of a child
    # of this script would count the interpreter's memory from before exec.
    # Without address randomisation (setarch -R) the peak is the same from
    # run to run; with it, it wanders by some 100 KiB.
    peaks = []
    for _ in range(5):
        with open(path, "rb") as stdin, open(os.devnull, "wb") as stdout:
            result = subprocess.run(["setarch", "-R", GNU_TIME, "-f", "%M", program], stdin=stdin,
                                    stdout=stdout, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit(f"{program} failed: {result.stderr}")
        peaks.append(int(result.stderr.split()[-1]))
    return statistics.median(peaks)


def roman_against_python(count):
    """The best times of roman and of the Python loop on count values, after
    checking that both print the same."""
    path = generated_file("make_values", count)
    roman_program = os.path.join(BUILD, "roman")
    python_loop = ["/usr/bin/python3", os.path.join(ROOT, "bench", "roman_python.py")]
    outputs = []
    for command in ([roman_program], python_loop):
        with open(path, "rb") as stdin:
            outputs.append(subprocess.run(command, stdin=stdin, capture_output=True, check=True).stdout)
    if outputs[0] != outputs[1]:
        sys.exit("roman and the Python loop print different results")
    return best_of([([roman_program], path), (python_loop, path)], 3)


def wall_time(command, stdin_path):
    """The wall time of one run of a shell command line or program, in
    seconds, with standard output thrown away."""
    with open(stdin_path, "rb") as stdin, open(os.devnull, "wb") as stdout:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=stdout, check=True, shell=isinstance(command, str))
        return time.perf_counter() - start


def best_of(pairs, runs):
    """The best time of each (command, stdin) pair, run interleaved."""
    best = [float("inf")] * len(pairs)
    for _ in range(runs):
        for i, (command, stdin) in enumerate(pairs):
            best[i] = min(best[i], wall_time(command, stdin))
    return best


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
    output = os.path.join(BUILD, f"output-{LINES}.txt")
    with open(big, "rb") as stdin, open(output, "wb") as stdout:
        subprocess.run([filter_program], stdin=stdin, stdout=stdout, check=True)
    # Into /dev/null, against the plain driver; and through a pipe, against
    # copying the same output through a pipe.
    filter_best, baseline_best, piped_best, floor_best = best_of([
        ([filter_program], big),
        ([baseline_program], big),
        (f"'{filter_program}' | cat > /dev/null", big),
        (f"cat '{output}' | cat > /dev/null", os.devnull),
    ], RUNS)
    peak_big = peak_kib(filter_program, big)
    print(f"\n{'program':<36} {'s':>8} {'lines/s':>12} {'peak KiB':>9}")
    print(f"{'roman-filter > /dev/null':<36} {filter_best:8.3f} {LINES / filter_best:12.0f} {peak_big:9.0f}")
    print(f"{'baseline (fgets + printf)':<36} {baseline_best:8.3f} {LINES / baseline_best:12.0f}")
    print(f"{'roman-filter | cat > /dev/null':<36} {piped_best:8.3f} {LINES / piped_best:12.0f}")
    print(f"{'cat output | cat > /dev/null':<36} {floor_best:8.3f}")
    speedup = baseline_best / filter_best
    pipe_ratio = piped_best / floor_best

    memory_ratio = peak_big / peak_kib(filter_program, input_file(LINES // 10))
    mib = 1 << 20
    size_ratio = peak_kib(filter_program, sized_file(100 * mib)) / peak_kib(filter_program, sized_file(mib))

    # Past one core: GNU parallel, splitting the input at line feeds and
    # keeping the order, on 100 MiB of input. Only a figure, not a goal.
    parallel_row = None
    if shutil.which("parallel"):
        large = sized_file(100 * mib)
        one_best, parallel_best = best_of([
            ([filter_program], large),
            (f"parallel --will-cite --pipepart -a '{large}' --block -1 --keep-order '{filter_program}'",
             os.devnull),
        ], 3)
        parallel_row = (one_best, parallel_best)

    values = LINES
    roman_best, python_best = roman_against_python(values)
    print(f"{'roman, ' + str(values) + ' values':<36} {roman_best:8.3f} {values / roman_best:12.0f}")
    print(f"{'python3-roman loop, same values':<36} {python_best:8.3f} {values / python_best:12.0f}")
    roman_speedup = python_best / roman_best

    print("\nratio                                  value  goal")
    print(f"romtol / strtol, 15 digits, per call  {call_ratio:6.2f}  <= 0.50")
    print(f"roman / std to_chars, 1 to 3999       {write_ratio:6.2f}  <= 1.50")
    print(f"strict / lenient reading, 1 to 3999   {strict_ratio:6.2f}  <= 1.50")
    print(f"baseline time / roman-filter time      {speedup:6.2f}  >= 6.00")
    print(f"roman-filter | cat / cat | cat         {pipe_ratio:6.2f}  <= 1.50")
    print(f"peak memory, {LINES} lines, KiB     {peak_big:6.0f}  < 2048")
    print(f"peak memory, {LINES} / {LINES // 10} lines   {memory_ratio:6.2f}  <= 1.10")
    print(f"peak memory, 100 MiB / 1 MiB of input  {size_ratio:6.2f}  <= 1.10")
    print(f"python3-roman time / roman time        {roman_speedup:6.1f}  >= 20")
    if parallel_row:
        one_best, parallel_best = parallel_row
        print(f"\n100 MiB: roman-filter {one_best:.3f} s, parallel --pipepart --keep-order on "
              f"{os.cpu_count()} cores {parallel_best:.3f} s: speed-up {one_best / parallel_best:.2f}")
    met = (call_ratio <= 0.5 and write_ratio <= 1.5 and strict_ratio <= 1.5 and speedup >= 6.0
           and pipe_ratio <= 1.5 and peak_big < 2048 and memory_ratio <= 1.10 and size_ratio <= 1.10 and roman_speedup >= 20)
    print("\nall goals met" if met else "\nsome goal missed")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
