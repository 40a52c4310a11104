#!/usr/bin/env python3
"""streaming_test.py terminal|pipe PROGRAM LINE EXPECTED: with standard output
a terminal or a pipe, PROGRAM writes what it makes of each line of input as
soon as it has read it, while its input stays open. LINE and EXPECTED are
given with Python's backslash escapes (\\n, \\t)."""
import codecs
import os
import pty
import select
import subprocess
import sys
import tty

mode, program = sys.argv[1], sys.argv[2]
line, expected = (codecs.escape_decode(arg.encode())[0] for arg in sys.argv[3:5])
if mode == "terminal":
    master, slave = pty.openpty()
    tty.setraw(slave)  # no line-feed translation
else:
    master, slave = os.pipe()
child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=slave)
os.close(slave)

for _ in range(3):
    child.stdin.write(line)
    child.stdin.flush()
    received = b""
    while len(received) < len(expected):
        ready, _, _ = select.select([master], [], [], 10)
        if not ready:
            child.kill()
            sys.exit(f"nothing written while the input is open; received {received!r}")
        received += os.read(master, 1024)
    if received != expected:
        child.kill()
        sys.exit(f"received {received!r}, expected {expected!r}")

child.stdin.close()
sys.exit(0 if child.wait(timeout=10) == 0 else 1)
