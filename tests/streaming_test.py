#!/usr/bin/env python3
"""streaming_test.py ROMAN_FILTER: with standard output a terminal,
roman-filter reports each line as soon as it has read it, before its input
ends."""
import os
import pty
import select
import subprocess
import sys
import tty

program = sys.argv[1]
master, slave = pty.openpty()
tty.setraw(slave)  # no line-feed translation
child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=slave)
os.close(slave)

expected = b"romtol():  XIV -> 14\tRemainder = []\n"
for line in (b"XIV\n", b"XIV\n"):
    child.stdin.write(line)
    child.stdin.flush()
    received = b""
    while len(received) < len(expected):
        ready, _, _ = select.select([master], [], [], 10)
        if not ready:
            child.kill()
            sys.exit(f"no report while the input is open; received {received!r}")
        received += os.read(master, 1024)
    if received != expected:
        child.kill()
        sys.exit(f"received {received!r}, expected {expected!r}")

child.stdin.close()
sys.exit(0 if child.wait(timeout=10) == 0 else 1)
