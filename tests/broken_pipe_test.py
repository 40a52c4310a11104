#!/usr/bin/env python3
"""broken_pipe_test.py PROGRAM [LINES]: when the reader of its output has
gone, PROGRAM ends, killed by SIGPIPE or with status 1 and a write error
"Broken pipe" on standard error, and never hangs. LINES lines of input are
given to it."""
import os
import signal
import subprocess
import sys

program = sys.argv[1]
name = os.path.basename(program)
data = b"MMXXVI\n" * (int(sys.argv[2]) if len(sys.argv) > 2 else 0)
failures = []


def run(stdout, sigpipe_default):
    """Runs the program with its input from data; returns (status, stderr)."""
    # subprocess sets SIGPIPE back to its default in the child unless told
    # not to; this interpreter itself ignores it.
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=stdout,
                             stderr=subprocess.PIPE, restore_signals=sigpipe_default)
    try:
        _, errors = child.communicate(data, timeout=60)
    except subprocess.TimeoutExpired:
        child.kill()
        return None, b"hung"
    except BrokenPipeError:  # it ended before reading all its input
        errors = child.stderr.read()
        child.wait()
    return child.returncode, errors


def expect(what, status, errors, killed_is_fine):
    message = f"{name}: write error: Broken pipe\n".encode()
    if killed_is_fine and status == -signal.SIGPIPE and errors == b"":
        return
    if status == 1 and errors == message:
        return
    failures.append(f"{what}: status {status}, standard error {errors!r}")


# A pipe whose reader is gone before the program starts.
for sigpipe_default in (True, False):
    read_end, write_end = os.pipe()
    os.close(read_end)
    status, errors = run(write_end, sigpipe_default)
    os.close(write_end)
    what = "reader gone, SIGPIPE " + ("default" if sigpipe_default else "ignored")
    expect(what, status, errors, killed_is_fine=sigpipe_default)

# A reader that takes ten bytes and leaves, as head -c 10 does.
read_end, write_end = os.pipe()
head = subprocess.Popen(["head", "-c", "10"], stdin=read_end, stdout=subprocess.DEVNULL)
os.close(read_end)
status, errors = run(write_end, True)
os.close(write_end)
head.wait()
if status != 0:  # 0 only when everything fitted in the pipe before head left
    expect("head -c 10", status, errors, killed_is_fine=True)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
