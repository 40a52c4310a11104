#!/usr/bin/env python3
"""streaming_test.py terminal|pipe|file PROGRAM LINE EXPECTED: with standard
output a terminal, a pipe or a regular file (where roman-filter shares the
work with a thread), PROGRAM writes what it makes of each line of input as
soon as it has read it, while its input stays open. LINE and EXPECTED are
given with Python's backslash escapes (\\n, \\t)."""
import codecs
import os
import pty
import select
import subprocess
import sys
import tempfile
import time
import tty

mode, program = sys.argv[1], sys.argv[2]
line, expected = (codecs.escape_decode(arg.encode())[0] for arg in sys.argv[3:5])
if mode == "terminal":
    master, slave = pty.openpty()
    tty.setraw(slave)  # no line-feed translation
elif mode == "file":
    written = tempfile.TemporaryFile()
    master, slave = os.dup(written.fileno()), os.dup(written.fileno())
else:
    master, slave = os.pipe()


def receive(size):
    """What is written next, once there is any, within 10 seconds."""
    if mode != "file":
        ready, _, _ = select.select([master], [], [], 10)
        return os.read(master, size) if ready else b""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        got = os.pread(master, size, received_so_far)
        if got:
            return got
        time.sleep(0.01)
    return b""


received_so_far = 0
child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=slave)
os.close(slave)

for _ in range(3):
    child.stdin.write(line)
    child.stdin.flush()
    received = b""
    while len(received) < len(expected):
        got = receive(1024)
        if not got:
            child.kill()
            sys.exit(f"nothing written while the input is open; received {received!r}")
        received += got
        received_so_far += len(got)
    if received != expected:
        child.kill()
        sys.exit(f"received {received!r}, expected {expected!r}")

child.stdin.close()
sys.exit(0 if child.wait(timeout=10) == 0 else 1)
