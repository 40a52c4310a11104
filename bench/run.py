#!/usr/bin/env python3
"""Builds the project three ways, measures it and prints every speed goal
with its figure; exits with status 1 when one is missed.

The builds: g++ at -O3 in Release with the benchmarks (build/bench), and
roman-filter as the deb preset (g++ with Debian's -O2 flags, as packaged)
and the clang preset build it (build/bench-deb, build/bench-clang).

The measures: romtol() against strtol() per call, with and without leading
blanks; roman::to_chars() against std::to_chars() over 1 to 3999 and over
random values up to 1,000,000; the strict reading against the lenient one;
roman-filter on two million lines, each build into /dev/null, through a pipe
and into a regular file, against the plain fgets/printf driver, against
copying its finished output through a pipe, and into a file against
writing as many bytes there in writes of 128 KiB from one buffer
(bench/write_floor.cpp); roman-filter into a file, threaded against the
same run restricted to one processor (which runs unthreaded), in processor
time and in wall time, one copy alone and as many copies side by side as
there are processors; roman-filter's peak memory; and the roman command on
two million numbers and on two million numerals, against the simplest
table-driven converter (bench/table_roman.cpp), and against a Python loop
over Debian's python3-roman, where it is installed (else that figure is
not measured, and not counted as missed); and roman --text on English prose
against tr a-z A-Z, the median of interleaved pairs, and its peak memory.

    python3 bench/run.py [--quick]

--quick runs everything fewer times, and the Python loop on a tenth of the
values. Times are the best of runs taken in turn: noise from the rest of
the machine only adds; except roman-filter into a file against its floor
and against its unthreaded run, which are the median, min and max of the
ratios of interleaved pairs (A, B, A, B, ...), both writing the same file
name: what a typical run on a busy machine sees."""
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
LINES = 2_000_000
PROSE_LINES = 600_000  # about 37 MiB
PYTHON_VALUES = 200_000 if QUICK else 2_000_000
RUNS = 5 if QUICK else 9
PAIRS = 7 if QUICK else 21
MIB = 1 << 20

# The builds of roman-filter: a name, the build folder, and how to configure it.
BUILDS = [
    ("g++ -O3", BUILD, ["-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release",
                        "-DROMTOL_BUILD_BENCH=ON", "-DROMTOL_BUILD_TESTS=OFF"]),
    ("deb (g++ -O2)", BUILD + "-deb", ["--preset", "deb", "-S", ROOT, "-B", BUILD + "-deb",
                                       "-DROMTOL_BUILD_TESTS=OFF"]),
    ("clang", BUILD + "-clang", ["--preset", "clang", "-S", ROOT, "-B", BUILD + "-clang",
                                 "-DROMTOL_BUILD_TESTS=OFF", "-DROMTOL_BUILD_BENCH=OFF"]),
]


def build():
    jobs = str(os.cpu_count() or 2)
    for name, folder, configure in BUILDS:
        subprocess.run(["cmake", *configure], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        targets = [] if folder == BUILD else ["--target", "romtol_roman_filter"]
        subprocess.run(["cmake", "--build", folder, "-j", jobs, *targets], check=True,
                       stdout=subprocess.DEVNULL)


def generated_file(generator, count, *arguments):
    """What tests/GENERATOR.py writes for count lines with seed 1, made once."""
    path = os.path.join(BUILD, "-".join([generator, str(count), *arguments]) + ".txt")
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as out:
            subprocess.run([sys.executable, os.path.join(ROOT, "tests", f"{generator}.py"),
                            str(count), "1", *arguments], check=True, stdout=out)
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


def one_line_file(path):
    """The file at path with its line feeds made spaces: one line."""
    joined = path + ".one-line"
    if not os.path.exists(joined):
        with open(path, "rb") as source, open(joined + ".tmp", "wb") as out:
            out.write(source.read().replace(b"\n", b" "))
        os.replace(joined + ".tmp", joined)
    return joined


def output_of(program, stdin_path, stdout_path):
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        subprocess.run([program], stdin=stdin, stdout=stdout, check=True)


def peak_kib(program, path, output=os.devnull):
    """The peak resident size in KiB of one run, the median of five; program
    is a path, or a list of it and its arguments."""
    # GNU time reports the peak of the program alone; the rusage of a child
    # of this script would count the interpreter's memory from before exec.
    # Without address randomisation (setarch -R) the peak is the same from
    # run to run; with it, it wanders by some 100 KiB.
    peaks = []
    for _ in range(5):
        with open(path, "rb") as stdin, open(output, "wb") as stdout:
            command = [program] if isinstance(program, str) else program
            result = subprocess.run(["setarch", "-R", GNU_TIME, "-f", "%M", *command], stdin=stdin,
                                    stdout=stdout, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit(f"{program} failed: {result.stderr}")
        peaks.append(int(result.stderr.split()[-1]))
    return statistics.median(peaks)


def wall_time(command, stdin_path, stdout_path):
    """The wall time of one run of a shell command line or program, in
    seconds. The output file is opened (and emptied) before the clock starts."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=stdout, check=True, shell=isinstance(command, str))
        return time.perf_counter() - start


def run_timed(command, stdin_path, stdout_path):
    """The wall and processor (user + system) seconds of one run of a
    program, the output file opened (and emptied) before the clock starts."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} failed with status {child.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def run_side_by_side(command, copies, stdin_path, stdout_path, pin_each):
    """The wall seconds of copies of a program started at once, each into a
    file of its own (stdout_path and a number), until the last ends; with
    pin_each, copy i runs on processor i alone."""
    stdins, stdouts, children = [], [], []
    start = time.perf_counter()
    for i in range(copies):
        stdins.append(open(stdin_path, "rb"))
        stdouts.append(open(f"{stdout_path}.{i}", "wb"))
        prefix = ["taskset", "-c", str(i)] if pin_each else []
        children.append(subprocess.Popen(prefix + command, stdin=stdins[-1], stdout=stdouts[-1]))
    failed = [child.wait() != 0 for child in children]
    wall = time.perf_counter() - start
    for f in stdins + stdouts:
        f.close()
    if any(failed):
        sys.exit(f"{command[0]} failed side by side")
    return wall


def paired(pairs, run_a, run_b):
    """Each figure of run_a over that of run_b, both run in turn (A, B, A,
    B, ...) after one run each that is not counted: the median, min and max
    of the ratios, pair by pair, of each figure the runs return."""
    run_a()
    run_b()
    ratios = []
    for _ in range(pairs):
        a, b = run_a(), run_b()
        ratios.append([x / y for x, y in zip(a, b)])
    return [(statistics.median(r), min(r), max(r)) for r in zip(*ratios)]


def best_of(runs, *cases):
    """The best time of each (command, stdin, stdout) case, run in turn."""
    best = [float("inf")] * len(cases)
    for _ in range(runs):
        for i, case in enumerate(cases):
            best[i] = min(best[i], wall_time(*case))
    return best


def interleaved_ratios(pairs, a, b):
    """The ratios of the wall times of case a to case b over that many
    pairs, run a, b, a, b, ...: their median, min and max."""
    ratios = sorted(wall_time(*a) / wall_time(*b) for _ in range(pairs))
    return statistics.median(ratios), ratios[0], ratios[-1]


def per_call_times():
    """The best ns per call of each micro-benchmark over its repetitions,
    run in random order."""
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


def same_output(commands, stdin_path):
    outputs = []
    for command in commands:
        with open(stdin_path, "rb") as stdin:
            outputs.append(subprocess.run(command, stdin=stdin, capture_output=True, check=True).stdout)
    return all(output == outputs[0] for output in outputs)


class Goals:
    """The goals and their figures, printed as they come."""

    def __init__(self):
        self.missed = []

    def check(self, label, value, relation, limit, digits=2):
        met = value <= limit if relation == "<=" else value >= limit if relation == ">=" else value < limit
        print(f"{label:<58} {value:9.{digits}f}  {relation} {limit:<7g} {'met' if met else 'MISSED'}")
        if not met:
            self.missed.append(label)

    def check_median(self, label, figure, relation, limit, pairs):
        """A goal on the median of paired ratios, printed with min and max."""
        median, low, high = figure
        self.check(label, median, relation, limit)
        print(f"{'':<8}median of {pairs} interleaved pairs; min {low:.2f}, max {high:.2f}")

    def not_measured(self, label, why):
        print(f"{label:<58} {'-':>9}  not measured: {why}")


def main():
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit(f"{GNU_TIME} is missing: apt-get install time")
    if not shutil.which("taskset"):
        sys.exit("taskset is missing: apt-get install util-linux")
    build()
    print(f"machine: {os.cpu_count()} cores; {'quick: ' if QUICK else ''}best of {RUNS} runs\n")
    goals = Goals()

    times = per_call_times()
    print(f"{'per call':<40} {'ns':>8}")
    for name, ns in sorted(times.items()):
        print(f"{name:<40} {ns:8.2f}")
    print()
    goals.check("romtol / strtol, 15 digits", times["bm_romtol/numeral_15"] / times["bm_strtol/decimal_15"],
                "<=", 0.5)
    goals.check("romtol / strtol, after leading blanks",
                times["bm_romtol/leading_blanks"] / times["bm_strtol/leading_blanks"], "<=", 1.0)
    goals.check("roman::to_chars / std::to_chars, 1 to 3999",
                times["bm_roman_to_chars/upper_1_to_3999"] / times["bm_std_to_chars/1_to_3999"], "<=", 1.5)
    goals.check("roman::to_chars / std::to_chars, random up to 1,000,000",
                times["bm_roman_to_chars/random_to_1000000"] / times["bm_std_to_chars/random_to_1000000"],
                "<=", 1.2)
    goals.check("strict / lenient reading, 1 to 3999",
                times["bm_from_chars_form/strict_1_to_3999"] / times["bm_from_chars_form/lenient_1_to_3999"],
                "<=", 1.5)

    # roman-filter, each build, into /dev/null, through a pipe and into a
    # file; the floors: the plain driver, and copying the finished output
    # through a pipe and into a file.
    big = input_file(LINES)
    filters = [(name, os.path.join(folder, "roman-filter")) for name, folder, _ in BUILDS]
    output = os.path.join(BUILD, f"output-{LINES}.txt")
    output_of(filters[0][1], big, output)
    if not same_output([[program] for _, program in filters] + [[os.path.join(BUILD, "bench", "baseline_filter")]],
                       big):
        sys.exit("the builds of roman-filter and the baseline print different reports")
    scratch = os.path.join(BUILD, "written.txt")
    cases = []
    for _, program in filters:
        cases += [([program], big, os.devnull), (f"'{program}' | cat", big, os.devnull), ([program], big, scratch)]
    cases += [
        ([os.path.join(BUILD, "bench", "baseline_filter")], big, os.devnull),
        (f"cat '{output}' | cat", os.devnull, os.devnull),
        ([os.path.join(BUILD, "bench", "write_floor")], output, scratch),
    ]
    best = best_of(RUNS, *cases)
    baseline_best, pipe_floor, file_floor = best[-3:]
    by_build = {name: best[3 * i:3 * i + 3] for i, (name, _) in enumerate(filters)}
    peaks = {name: peak_kib(program, big) for name, program in filters}
    peak_into_file = peak_kib(filters[0][1], big, os.path.join(BUILD, "peak.txt"))
    os.remove(os.path.join(BUILD, "peak.txt"))

    print(f"\nroman-filter, {LINES} lines (24 MB in, 106 MB out), s:")
    print(f"{'build':<16} {'> /dev/null':>12} {'| cat':>12} {'> file':>12} {'peak KiB':>9}")
    for name, (null, pipe, file) in by_build.items():
        print(f"{name:<16} {null:12.4f} {pipe:12.4f} {file:12.4f} {peaks[name]:9.0f}")
    print(f"{'baseline (fgets + printf) > /dev/null':<40} {baseline_best:8.4f}")
    print(f"{'cat output | cat':<40} {pipe_floor:8.4f}")
    print(f"{'write_floor < output > file':<40} {file_floor:8.4f}\n")

    o3 = by_build[filters[0][0]]
    goals.check("baseline time / roman-filter time", baseline_best / o3[0], ">=", 6.0)
    goals.check("roman-filter | cat / cat output | cat", o3[1] / pipe_floor, "<=", 1.5)
    for name, (null, pipe, file) in by_build.items():
        if name != filters[0][0]:
            goals.check(f"{name} / g++ -O3, > /dev/null", null / o3[0], "<=", 1.10)
            goals.check(f"{name} / g++ -O3, | cat", pipe / o3[1], "<=", 1.10)
    print()
    processors = os.cpu_count() or 1
    for name, program in filters:
        # The floor writes the finished output's size; both write one file.
        floor_figure = paired(PAIRS, lambda: run_timed([program], big, scratch),
                              lambda: run_timed([os.path.join(BUILD, "bench", "write_floor")], output, scratch))
        goals.check_median(f"{name} > file / write_floor > file", floor_figure[0], "<=", 1.35, PAIRS)
        # Restricted to one processor, roman-filter runs unthreaded.
        alone = paired(PAIRS, lambda: run_timed([program], big, scratch),
                       lambda: run_timed(["taskset", "-c", "0", program], big, scratch))
        goals.check_median(f"{name} > file, processor time / on one processor", alone[1], "<=", 1.10, PAIRS)
        goals.check_median(f"{name} > file, wall time / on one processor", alone[0], "<=", 1.0, PAIRS)
        crowded = paired(PAIRS, lambda: [run_side_by_side([program], processors, big, scratch, False)],
                         lambda: [run_side_by_side([program], processors, big, scratch, True)])
        goals.check_median(f"{name} > file, {processors} side by side / each on one processor", crowded[0],
                           "<=", 1.0, PAIRS)
    for i in range(processors):
        os.remove(f"{scratch}.{i}")
    os.remove(scratch)
    for name, peak in peaks.items():
        goals.check(f"peak memory, {name}, KiB", peak, "<", 2048, 0)
    goals.check("peak memory, g++ -O3 > file, KiB", peak_into_file, "<", 2048, 0)
    filter_program = filters[0][1]
    goals.check(f"peak memory, {LINES} / {LINES // 10} lines",
                peaks[filters[0][0]] / peak_kib(filter_program, input_file(LINES // 10)), "<=", 1.10)
    goals.check("peak memory, 100 MiB / 1 MiB of input",
                peak_kib(filter_program, sized_file(100 * MIB)) / peak_kib(filter_program, sized_file(MIB)),
                "<=", 1.10)

    # roman, both ways, against the table-driven converter; and against the
    # Python loop on values of both kinds.
    roman_program = os.path.join(BUILD, "roman")
    table_program = os.path.join(BUILD, "bench", "table_roman")
    print()
    for kind in ("numbers", "numerals"):
        values = generated_file("make_values", LINES, kind)
        if not same_output([[roman_program], [table_program]], values):
            sys.exit(f"roman and the table-driven converter print different results for {kind}")
        roman_best, table_best = best_of(RUNS, ([roman_program], values, os.devnull),
                                         ([table_program], values, os.devnull))
        print(f"roman, {LINES} {kind}: {roman_best:.4f} s; table-driven converter: {table_best:.4f} s")
        goals.check(f"roman / table-driven converter, {kind}", roman_best / table_best, "<=", 1.5)
    if subprocess.run(["/usr/bin/python3", "-c", "import roman"], capture_output=True).returncode:
        goals.not_measured("python3-roman time / roman time", "Debian's python3-roman is not installed")
    else:
        values = generated_file("make_values", PYTHON_VALUES)
        python_loop = ["/usr/bin/python3", os.path.join(ROOT, "bench", "roman_python.py")]
        if not same_output([[roman_program], python_loop], values):
            sys.exit("roman and the Python loop print different results")
        roman_best, python_best = best_of(3, ([roman_program], values, os.devnull),
                                          (python_loop, values, os.devnull))
        print(f"roman, {PYTHON_VALUES} mixed values: {roman_best:.4f} s; python3-roman loop: {python_best:.3f} s")
        goals.check("python3-roman time / roman time", python_best / roman_best, ">=", 20, 1)

    # roman --text on English prose with a numeral in about one sentence in
    # ten, into /dev/null, against tr a-z A-Z on the same file: the median
    # of interleaved pairs; and its peak memory, which the size of the input
    # and the length of its lines must not change.
    prose = generated_file("make_prose", PROSE_LINES)
    median, least, most = interleaved_ratios(RUNS * 2 + 1, ([roman_program, "-t"], prose, os.devnull),
                                             (["tr", "a-z", "A-Z"], prose, os.devnull))
    print(f"\nroman -t on {os.path.getsize(prose) // MIB} MiB of prose / tr a-z A-Z: median {median:.2f} "
          f"(min {least:.2f}, max {most:.2f}, {RUNS * 2 + 1} pairs)")
    goals.check("roman -t / tr a-z A-Z, prose > /dev/null", median, "<=", 4.0)
    text_peaks = [peak_kib([roman_program, "-t"], path)
                  for path in (prose, generated_file("make_prose", PROSE_LINES // 10), one_line_file(prose))]
    goals.check("peak memory, roman -t, prose / a tenth of it", text_peaks[0] / text_peaks[1], "<=", 1.10)
    goals.check("peak memory, roman -t, the prose as one line / as lines", text_peaks[2] / text_peaks[0],
                "<=", 1.10)

    # Past one core: GNU parallel, splitting the input at line feeds and
    # keeping the order, on 100 MiB of input. Only a figure, not a goal.
    if shutil.which("parallel"):
        large = sized_file(100 * MIB)
        one_best, parallel_best = best_of(3, ([filter_program], large, os.devnull), (
            f"parallel --will-cite --pipepart -a '{large}' --block -1 --keep-order '{filter_program}'",
            os.devnull, os.devnull))
        print(f"\n100 MiB: roman-filter {one_best:.3f} s, parallel --pipepart --keep-order on "
              f"{os.cpu_count()} cores {parallel_best:.3f} s: speed-up {one_best / parallel_best:.2f}")

    if goals.missed:
        print(f"\nmissed: {', '.join(goals.missed)}")
        return 1
    print("\nall goals met")
    return 0


if __name__ == "__main__":
    sys.exit(main())
