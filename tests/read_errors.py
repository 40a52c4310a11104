#!/usr/bin/env python3
"""read_errors.py LOOP FAULT_DRIVER REFERENCE GENERATOR: a read that fails
(EIO) after N bytes must end the loop with status 1 and "read: Input/output
error", having written the results of everything whole that came before it,
and nothing of what is not whole. LOOP filter: roman-filter's loop, whose
whole chunks are lines, or 24 bytes of a longer one; the plain fgets/printf
driver (REFERENCE) tells their reports. LOOP roman: roman's line reader,
whose whole lines end in a line feed; roman itself (REFERENCE) tells their
results. GENERATOR writes the input."""
import subprocess
import sys

loop, driver, reference, generator = sys.argv[1:5]
data = subprocess.run([sys.executable, generator, "400", "11"], check=True, capture_output=True).stdout
if loop == "filter":
    data += b"x" * 60 + b"\n" + b"IV" * 30  # pieces of a long line, and no final line feed


def whole_prefix(n):
    """The longest prefix of the first n bytes that ends where a result does."""
    start = 0
    while True:
        newline = data.find(b"\n", start)
        end = len(data) + 1 if newline < 0 else newline + 1
        if loop == "filter":
            end = min(end, start + 24)
        if end > n:
            return data[:start]
        start = end


def expected_output(prefix):
    return subprocess.run([reference], input=prefix, check=True, capture_output=True).stdout


SETTINGS = [["7", "5"], ["4096", "4096"], ["7", "5", "regular"], ["4096", "4096", "regular"]]
if loop == "filter":
    # Side by side with a thread, as into a regular file.
    SETTINGS += [s + ["to-file"] for s in SETTINGS]

failures = 0
points = sorted({0, 1, 23, 24, 25, 100, 1000, len(data) // 2, len(data) - 1, len(data)})
for n in points:
    for settings in SETTINGS:
        if loop == "filter":
            settings = settings + ["input=40", "output=100"]
        run = subprocess.run([driver, loop, *settings, f"eio-after={n}"], input=data, capture_output=True)
        expected = expected_output(whole_prefix(n))
        problems = []
        if run.returncode != 1:
            problems.append(f"status {run.returncode}, expected 1")
        if run.stderr != b"read: Input/output error\n":
            problems.append(f"standard error {run.stderr[:200]!r}")
        if run.stdout != expected:
            problems.append(f"{len(run.stdout)} bytes of output, expected {len(expected)}")
        if problems:
            failures += 1
            print(f"read error after {n} bytes, settings {settings}: " + "; ".join(problems))
print(f"{len(SETTINGS) * len(points) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
