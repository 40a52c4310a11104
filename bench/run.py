#!/usr/bin/env python3
"""Builds the project three ways, measures every speed goal and prints each
with its figure; exits with status 1 when one is missed.

The builds: g++ at -O3 in Release with the benchmarks (build/bench), and
roman-filter and romtol_bench as the deb preset (g++ with Debian's -O2
flags, as packaged) and the clang preset build them (build/bench-deb,
build/bench-clang).

The measures, each a ratio of two times, those of romtol_bench in each of
the three builds: romtol() against strtol() per
call, with and without leading blanks; roman::to_chars() against
std::to_chars() over 1 to 3999 and over random values up to 1,000,000;
ltorom() against roman::to_chars(); the strict reading against the lenient
one, and of 4,000 to 99,999 against romtol(); each marked form of a numeral
against the classic one, per byte, written and read; roman-filter on two
million lines against the plain fgets/printf driver, through a pipe against
copying its finished output through one, and each build into a file against
writing as many bytes there in writes of 128 KiB from one buffer
(bench/write_floor.cpp); roman-filter into a file, threaded against the same
run restricted to one processor (which runs unthreaded), in processor time
and in wall time, one copy alone and as many copies side by side as there
are processors; the deb and clang builds against the g++ -O3 one into
/dev/null, through a pipe and into a file; the roman command on two million
numbers and on two million numerals against the simplest table-driven
converter (bench/table_roman.cpp), and against a Python loop over Debian's
python3-roman where it is installed; and roman --text on English prose
against tr a-z A-Z. Besides, measured values against a limit: the peak
memory of roman-filter and of roman --text, and how little it grows with
the input.

Every ratio of times is the median, with min and max, of the ratios of
interleaved pairs: for whole programs, runs of A and B in turn (A, B, A,
B, ...) after one of each that is not counted, both writing the same file
name when they write a file; for the benchmarks of romtol_bench, one run
of the binary a pair, which times each benchmark once in an order of its
own (--benchmark_enable_random_interleaving). A new goal whose benchmark is not in the
binary yet, and the Python loop without python3-roman, are said to be not
measured and are not counted as missed; an older goal without its benchmark
is missed. Figures that are no goal (the time per call of each
benchmark, GNU parallel's speed-up) are printed as information.

    python3 bench/run.py [--quick] [--markdown]

--quick takes 7 pairs in place of 21, and the Python loop
on a tenth of the values; --markdown also prints the goals as a Markdown
table at the end."""
import argparse
import collections
import datetime
import json
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in bench/ for pair_runs
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pair_runs import classic_of  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")
GNU_TIME = "/usr/bin/time"
LINES = 2_000_000
PROSE_LINES = 600_000  # about 37 MiB
MIB = 1 << 20
JOBS = "4"  # the machine is shared

# The builds of roman-filter: a name, the build folder, and how to configure it.
BUILDS = [
    ("g++ -O3", BUILD, ["-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release",
                        "-DROMTOL_BUILD_BENCH=ON", "-DROMTOL_BUILD_TESTS=OFF"]),
    ("deb (g++ -O2)", BUILD + "-deb", ["--preset", "deb", "-S", ROOT, "-B", BUILD + "-deb",
                                       "-DROMTOL_BUILD_TESTS=OFF", "-DROMTOL_BUILD_BENCH=ON"]),
    ("clang", BUILD + "-clang", ["--preset", "clang", "-S", ROOT, "-B", BUILD + "-clang",
                                 "-DROMTOL_BUILD_TESTS=OFF", "-DROMTOL_BUILD_BENCH=ON"]),
]

# A goal on two benchmarks of romtol_bench: the time per iteration (or per
# byte) of a over that of b, at most limit. Without a benchmark, a goal that
# is new is not measured (the benchmark comes with the code it measures);
# any other is missed.
BenchmarkGoal = collections.namedtuple("BenchmarkGoal", "label a b limit per_byte new",
                                       defaults=(False, False))
BENCHMARK_GOALS = [
    BenchmarkGoal("romtol / strtol, 15 digits", "bm_romtol/numeral_15", "bm_strtol/decimal_15", 0.5),
    BenchmarkGoal("romtol / strtol, after leading blanks", "bm_romtol/leading_blanks",
                  "bm_strtol/leading_blanks", 1.0),
    BenchmarkGoal("roman::to_chars / std::to_chars, 1 to 3999", "bm_roman_to_chars/upper_1_to_3999",
                  "bm_std_to_chars/1_to_3999", 1.5),
    BenchmarkGoal("roman::to_chars / std::to_chars, random up to 1,000,000",
                  "bm_roman_to_chars/random_to_1000000", "bm_std_to_chars/random_to_1000000", 1.15),
    BenchmarkGoal("ltorom / roman::to_chars, 1 to 3999", "bm_ltorom/1_to_3999",
                  "bm_roman_to_chars/upper_1_to_3999", 1.3, new=True),
    BenchmarkGoal("strict reading / romtol, 4,000 to 99,999", "bm_from_chars_form/strict_4000_to_99999",
                  "bm_romtol/4000_to_99999", 1.5, new=True),
    BenchmarkGoal("strict / lenient reading, 1 to 3999", "bm_from_chars_form/strict_1_to_3999",
                  "bm_from_chars_form/lenient_1_to_3999", 1.5),
]
MARKED_FORM_LIMIT = 1.5  # a marked form's time per byte over the classic numeral's

# The ratio of a over b, pair by pair: median, min, max, how many pairs (of
# what), and the median of each side.
Figure = collections.namedtuple("Figure", "median low high count of a b")


def parse_options(arguments):
    parser = argparse.ArgumentParser(description="Builds the project, measures every speed goal and "
                                                 "prints each; exit status 1 when one is missed.")
    parser.add_argument("--quick", action="store_true",
                        help="7 pairs in place of 21, the Python loop on a tenth of the values")
    parser.add_argument("--markdown", action="store_true",
                        help="print the goals as a Markdown table at the end too")
    return parser.parse_args(arguments)


def build():
    for _, folder, configure in BUILDS:
        subprocess.run(["cmake", *configure], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
        # The other builds: what users get of roman-filter and the library.
        targets = [] if folder == BUILD else ["--target", "romtol_roman_filter", "romtol_bench"]
        subprocess.run(["cmake", "--build", folder, "-j", JOBS, *targets], check=True,
                       stdout=subprocess.DEVNULL)


def bench_program(name, folder=BUILD):
    return os.path.join(folder, "bench", name)


def machine_state():
    load = ", ".join(f"{x:.2f}" for x in os.getloadavg())
    return f"{os.cpu_count()} processors, load average {load} (1, 5, 15 min)"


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


def same_output(commands, stdin_path):
    outputs = []
    for command in commands:
        with open(stdin_path, "rb") as stdin:
            outputs.append(subprocess.run(command, stdin=stdin, capture_output=True, check=True).stdout)
    return all(output == outputs[0] for output in outputs)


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


def run_timed(command, stdin_path, stdout_path):
    """The wall and processor (user + system) seconds of one run of a program
    (a list) or a shell command line (a string), the output file opened (and
    emptied) before the clock starts."""
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=stdout, shell=isinstance(command, str))
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command} failed with status {child.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def timed(command, stdin_path=os.devnull, stdout_path=os.devnull):
    """A run of command to hand to paired(): its wall and processor seconds."""
    return lambda: run_timed(command, stdin_path, stdout_path)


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
    return (wall,)


def figure_of(a_values, b_values, of="pairs"):
    """The ratios of a_values to b_values, index by index, as a Figure."""
    ratios = [a / b for a, b in zip(a_values, b_values, strict=True)]
    return Figure(statistics.median(ratios), min(ratios), max(ratios), len(ratios), of,
                  statistics.median(a_values), statistics.median(b_values))


def paired(pairs, run_a, run_b):
    """run_a and run_b in turn (A, B, A, B, ...), that many pairs after one
    run each that is not counted: a Figure for each figure the runs return
    (wall and processor seconds, say), A over B."""
    run_a()
    run_b()
    a_runs, b_runs = [], []
    for _ in range(pairs):
        a_runs.append(run_a())
        b_runs.append(run_b())
    return [figure_of(a, b) for a, b in zip(zip(*a_runs), zip(*b_runs))]


def wall(figures):
    return figures[0]


# A goal as judged: its figures (None where there is none), its limit and
# the verdict: met, MISSED or why it was not measured.
Row = collections.namedtuple("Row", "label median low high relation limit verdict digits")


def meets(value, relation, limit):
    return {"<=": value <= limit, ">=": value >= limit, "<": value < limit}[relation]


def cells_of(row, width=0):
    return [f"{x:{width}.{row.digits}f}" if x is not None else f"{'-':>{width}}"
            for x in (row.median, row.low, row.high)]


class Goals:
    """The goals and their figures, printed as they come."""

    def __init__(self):
        self.rows = []

    @staticmethod
    def heading():
        print(f"{'goal':<74} {'median':>8} {'min':>8} {'max':>8}  {'limit':<9} verdict")

    def add(self, row):
        self.rows.append(row)
        print(f"{row.label:<74} {' '.join(cells_of(row, 8))}  {row.relation} {row.limit:<6g} {row.verdict}")

    def check(self, label, figure, relation, limit, unit="s", digits=2):
        """A goal on a Figure (or on a measured value, which has no min and
        max), printed with the medians of its sides."""
        value, low, high = (figure.median, figure.low, figure.high) if isinstance(figure, Figure) \
            else (figure, None, None)
        verdict = "met" if meets(value, relation, limit) else "MISSED"
        self.add(Row(label, value, low, high, relation, limit, verdict, digits))
        if isinstance(figure, Figure):
            print(f"{'':<8}{figure.count} {figure.of}; medians {figure.a:.4g} {unit} / {figure.b:.4g} {unit}")

    def not_measured(self, label, relation, limit, why, counted=False):
        """A goal without a figure: missed when counted."""
        verdict = "MISSED, not measured" if counted else "not measured"
        self.add(Row(label, None, None, None, relation, limit, f"{verdict}: {why}", 2))

    def missed(self):
        return [row.label for row in self.rows if row.verdict.startswith("MISSED")]

    def unmeasured(self):
        return [row.label for row in self.rows if row.verdict.startswith("not measured")]

    def markdown(self):
        """The goals as a Markdown table: goal, median, min, max, limit, met?"""
        lines = ["| goal | median | min | max | limit | met? |", "| --- | ---: | ---: | ---: | --- | --- |"]
        for row in self.rows:
            met = "yes" if row.verdict == "met" else row.verdict.replace("MISSED", "**no**")
            goal = row.label.replace("|", "\\|")
            lines.append(f"| {goal} | {' | '.join(cells_of(row))} | {row.relation} {row.limit:g} | {met} |")
        return "\n".join(lines)


def listed_benchmarks(binary):
    result = subprocess.run([binary, "--benchmark_list_tests"], check=True, capture_output=True, text=True)
    return set(result.stdout.split())


def benchmark_rows(binary, names, runs):
    """The rows of each benchmark named, one a run of the binary: each run
    times every benchmark once, in an order of its own, so that the two
    sides of a pair are seconds apart, not minutes. Each benchmark runs for
    0.2 s a run (Google Benchmark's default is 0.5 s): with three builds
    that keeps a full run near a quarter of an hour."""
    if not names:
        return {}
    assert all(c.isalnum() or c in "_/" for name in names for c in name)
    rows = collections.defaultdict(list)
    for _ in range(runs):
        result = subprocess.run(
            [binary, "--benchmark_format=json", "--benchmark_enable_random_interleaving=true",
             "--benchmark_min_time=0.2",
             f"--benchmark_filter=^({'|'.join(sorted(names))})$"],
            check=True, capture_output=True, text=True)
        for row in json.loads(result.stdout)["benchmarks"]:
            rows[row["run_name"]].append(row)
    return rows


def marked_form_goals(listed):
    """Each marked form's time per byte over the classic numeral's."""
    return [BenchmarkGoal(f"{name} / {classic_of(name).partition('/')[2]}, per byte", name, classic_of(name),
                          MARKED_FORM_LIMIT, per_byte=True)
            for name in sorted(listed) if classic_of(name)]


def side_values(rows, per_byte):
    """ns per iteration of each run, or ns per byte."""
    return [1e9 / row["bytes_per_second"] if per_byte else row["cpu_time"] for row in rows]


def print_per_call(rows):
    print("information, not a goal: ns per iteration over the runs")
    for name, reps in sorted(rows.items()):
        times = side_values(reps, False)
        print(f"{'':<4}{name:<48} median {statistics.median(times):8.2f}  min {min(times):8.2f}  "
              f"max {max(times):8.2f}")
    print()


def benchmark_goals(goals, pairs):
    """The goals on romtol_bench, in each build: each a ratio of two
    benchmarks, taken run by run."""
    for build_name, folder, _ in BUILDS:
        binary = bench_program("romtol_bench", folder)
        listed = listed_benchmarks(binary)
        wanted = BENCHMARK_GOALS + marked_form_goals(listed)
        measured = [goal for goal in wanted if goal.a in listed and goal.b in listed]
        rows = benchmark_rows(binary, {name for goal in measured for name in (goal.a, goal.b)}, pairs)
        print(f"romtol_bench, {build_name}")
        print_per_call(rows)
        goals.heading()
        for goal in wanted:
            label = f"{build_name}: {goal.label}"
            missing = [name for name in (goal.a, goal.b) if name not in listed]
            if missing:
                goals.not_measured(label, "<=", goal.limit, f"benchmark {missing[0]} is missing",
                                   counted=not goal.new)
                continue
            figure = figure_of(side_values(rows[goal.a], goal.per_byte), side_values(rows[goal.b], goal.per_byte),
                               "runs")
            goals.check(label, figure, "<=", goal.limit, "ns/byte" if goal.per_byte else "ns")
        print()


def destinations(program, stdin_path, scratch):
    """Runs of program into /dev/null, through a pipe and into a file."""
    return [("> /dev/null", timed([program], stdin_path)),
            ("| cat", timed(f"{shlex.quote(program)} | cat", stdin_path)),
            ("> file", timed([program], stdin_path, scratch))]


def build_goals(goals, pairs, name, program, big, output, scratch):
    """One build of roman-filter into a file: against its floor, against
    itself on one processor, and side by side."""
    # The floor writes the finished output's size; both write one file.
    floor = paired(pairs, timed([program], big, scratch), timed([bench_program("write_floor")], output, scratch))
    goals.check(f"{name} > file / write_floor > file", wall(floor), "<=", 1.35)
    # Restricted to one processor, roman-filter runs unthreaded.
    alone = paired(pairs, timed([program], big, scratch), timed(["taskset", "-c", "0", program], big, scratch))
    goals.check(f"{name} > file, processor time / on one processor", alone[1], "<=", 1.10)
    goals.check(f"{name} > file, wall time / on one processor", wall(alone), "<=", 1.0)
    processors = os.cpu_count() or 1
    crowded = paired(pairs, lambda: run_side_by_side([program], processors, big, scratch, False),
                     lambda: run_side_by_side([program], processors, big, scratch, True))
    goals.check(f"{name} > file, {processors} side by side / each on one processor", wall(crowded), "<=", 1.0)
    for i in range(processors):
        os.remove(f"{scratch}.{i}")


def filter_goals(goals, pairs):
    """roman-filter: against its floors, build against build, and its peak memory."""
    big = input_file(LINES)
    filters = [(name, os.path.join(folder, "roman-filter")) for name, folder, _ in BUILDS]
    baseline = bench_program("baseline_filter")
    output = os.path.join(BUILD, f"output-{LINES}.txt")
    output_of(filters[0][1], big, output)
    if not same_output([[program] for _, program in filters] + [[baseline]], big):
        sys.exit("the builds of roman-filter and the baseline print different reports")
    scratch = os.path.join(BUILD, "written.txt")
    reference_name, reference = filters[0]
    print(f"\nroman-filter, {LINES} lines ({os.path.getsize(big) // 10**6} MB in, "
          f"{os.path.getsize(output) // 10**6} MB out)")
    goals.check(f"baseline (fgets + printf) / roman-filter {reference_name}, > /dev/null",
                wall(paired(pairs, timed([baseline], big), timed([reference], big))), ">=", 6.0)
    goals.check("roman-filter | cat / cat output | cat",
                wall(paired(pairs, timed(f"{shlex.quote(reference)} | cat", big),
                            timed(f"cat {shlex.quote(output)} | cat"))), "<=", 1.5)
    for name, program in filters[1:]:
        for (where, run_a), (_, run_b) in zip(destinations(program, big, scratch),
                                              destinations(reference, big, scratch)):
            goals.check(f"{name} / {reference_name}, {where}", wall(paired(pairs, run_a, run_b)), "<=", 1.10)
    for name, program in filters:
        build_goals(goals, pairs, name, program, big, output, scratch)
    os.remove(scratch)
    peak_goals(goals, filters)


def peak_goals(goals, filters):
    """roman-filter's peak memory: under 2 MiB, and flat in the input's size."""
    peaks = {name: peak_kib(program, input_file(LINES)) for name, program in filters}
    for name, peak in peaks.items():
        goals.check(f"peak memory, {name}, KiB", peak, "<", 2048, digits=0)
    reference_name, program = filters[0]
    into_file = os.path.join(BUILD, "peak.txt")
    goals.check(f"peak memory, {reference_name} > file, KiB", peak_kib(program, input_file(LINES), into_file),
                "<", 2048, digits=0)
    os.remove(into_file)
    goals.check(f"peak memory, {LINES} / {LINES // 10} lines",
                peaks[reference_name] / peak_kib(program, input_file(LINES // 10)), "<=", 1.10)
    goals.check("peak memory, 100 MiB / 1 MiB of input",
                peak_kib(program, sized_file(100 * MIB)) / peak_kib(program, sized_file(MIB)), "<=", 1.10)


def python_roman_installed():
    """Whether Debian's python3 finds a module roman, without importing it."""
    finder = "import importlib.util, sys; sys.exit(importlib.util.find_spec('roman') is None)"
    return subprocess.run(["/usr/bin/python3", "-I", "-c", finder], capture_output=True).returncode == 0


def python_goal(goals, pairs, values_count, roman_program):
    """The Python loop over python3-roman against roman, where it is installed."""
    label = "python3-roman loop / roman, mixed values"
    if not python_roman_installed():
        goals.not_measured(label, ">=", 20, "Debian's python3-roman is not installed")
        return
    values = generated_file("make_values", values_count)
    python_loop = ["/usr/bin/python3", os.path.join(ROOT, "bench", "roman_python.py")]
    if not same_output([[roman_program], python_loop], values):
        sys.exit("roman and the Python loop print different results")
    goals.check(label, wall(paired(pairs, timed(python_loop, values), timed([roman_program], values))), ">=", 20,
                digits=1)


def roman_goals(goals, pairs, python_values):
    """roman against the table-driven converter and the Python loop, and
    roman --text against tr, with its peak memory."""
    roman_program = os.path.join(BUILD, "roman")
    table_program = bench_program("table_roman")
    print(f"\nroman, {LINES} values of each kind")
    for kind, limit in (("numbers", 1.3), ("numerals", 1.5)):
        values = generated_file("make_values", LINES, kind)
        if not same_output([[roman_program], [table_program]], values):
            sys.exit(f"roman and the table-driven converter print different results for {kind}")
        goals.check(f"roman / table-driven converter, {kind}",
                    wall(paired(pairs, timed([roman_program], values), timed([table_program], values))), "<=", limit)
    python_goal(goals, pairs, python_values, roman_program)

    # English prose with a numeral in about one sentence in ten; the peak
    # memory must not change with the size of the input or the length of
    # its lines.
    prose = generated_file("make_prose", PROSE_LINES)
    print(f"\nroman -t, {os.path.getsize(prose) // MIB} MiB of prose")
    goals.check("roman -t / tr a-z A-Z, prose > /dev/null",
                wall(paired(pairs, timed([roman_program, "-t"], prose), timed(["tr", "a-z", "A-Z"], prose))),
                "<=", 4.0)
    text_peaks = [peak_kib([roman_program, "-t"], path)
                  for path in (prose, generated_file("make_prose", PROSE_LINES // 10), one_line_file(prose))]
    goals.check("peak memory, roman -t, prose / a tenth of it", text_peaks[0] / text_peaks[1], "<=", 1.10)
    goals.check("peak memory, roman -t, the prose as one line / as lines", text_peaks[2] / text_peaks[0],
                "<=", 1.10)


def parallel_figure(pairs):
    """GNU parallel past one processor, splitting 100 MiB of input at line
    feeds and keeping the order: information, not a goal."""
    if not shutil.which("parallel"):
        return
    large = sized_file(100 * MIB)
    program = os.path.join(BUILD, "roman-filter")
    command = (f"parallel --will-cite --pipepart -a {shlex.quote(large)} --block -1 --keep-order "
               f"{shlex.quote(program)}")
    speed_up = wall(paired(pairs, timed([program], large), timed(command)))
    print(f"\ninformation, not a goal: 100 MiB, roman-filter / parallel --pipepart --keep-order on "
          f"{os.cpu_count()} processors: median {speed_up.median:.2f}, min {speed_up.low:.2f}, "
          f"max {speed_up.high:.2f} ({speed_up.count} pairs; medians {speed_up.a:.4g} s / {speed_up.b:.4g} s)")


def summary(goals):
    """The verdict, printed; 1 when a goal is missed."""
    unmeasured = goals.unmeasured()
    if unmeasured:
        print(f"\nnot measured, not counted ({len(unmeasured)}): {'; '.join(unmeasured)}")
    missed = goals.missed()
    if missed:
        print(f"\nMISSED ({len(missed)} of {len(goals.rows) - len(unmeasured)} goals counted): "
              f"{'; '.join(missed)}")
        return 1
    print(f"\nall {len(goals.rows) - len(unmeasured)} goals counted are met")
    return 0


def main():
    options = parse_options(sys.argv[1:])
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit(f"{GNU_TIME} is missing: apt-get install time")
    if not shutil.which("taskset"):
        sys.exit("taskset is missing: apt-get install util-linux")
    started = time.monotonic()
    pairs = 7 if options.quick else 21
    header = f"{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d %H:%M} UTC; {machine_state()}"
    print(header)
    print(f"{'quick: ' if options.quick else ''}every ratio of times is the median of {pairs} interleaved "
          f"pairs, with min and max\n")
    build()
    goals = Goals()
    benchmark_goals(goals, pairs)
    filter_goals(goals, pairs)
    roman_goals(goals, pairs, LINES // 10 if options.quick else LINES)
    parallel_figure(pairs)
    status = summary(goals)
    if options.markdown:
        print(f"\nMeasured {header}\n\n{goals.markdown()}")
    print(f"\ntook {(time.monotonic() - started) / 60:.1f} min, building included; at the end: {machine_state()}")
    return status


if __name__ == "__main__":
    sys.exit(main())
