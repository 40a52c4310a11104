#!/usr/bin/env python3
"""ragged_pipe_test.py ROMAN_FILTER BASELINE MAKE_INPUT: input that reaches
roman-filter through a pipe in ragged pieces (1, 23, 24, 25 bytes, a page,
more), each written apart, gives the same bytes as from a file."""
import os
import subprocess
import sys
import tempfile
import threading
import time

program, baseline, make_input = sys.argv[1:4]
data = subprocess.run([sys.executable, make_input, "4000", "3"], check=True, capture_output=True).stdout
data += b"x" * 100 + b"\n" + b"\0MCM\0XC\n" + b"IV" * 30  # long, NUL and no final line feed
with tempfile.TemporaryFile() as source:
    source.write(data)
    source.seek(0)
    expected = subprocess.run([baseline], stdin=source, check=True, capture_output=True).stdout

child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
sizes = [1, 23, 24, 25, 4096, 70000, 2, 48]
written, i = 0, 0
reader_output = []
# Write in pieces; let the reader take each before the next, so that its reads
# end where the pieces do. Its output is drained on the side.
drain = threading.Thread(target=lambda: reader_output.append(child.stdout.read()))
drain.start()
while written < len(data):
    piece = data[written:written + sizes[i % len(sizes)]]
    child.stdin.write(piece)
    child.stdin.flush()
    written += len(piece)
    i += 1
    if i % 16 == 0:
        time.sleep(0.001)
child.stdin.close()
drain.join(60)
status = child.wait(60)
if status != 0 or reader_output[0] != expected:
    sys.exit(f"status {status}; output differs from the file's ({len(reader_output[0])} bytes, "
             f"expected {len(expected)})")
