#!/usr/bin/env python3
"""nonblocking_test.py PROGRAM GENERATOR: with standard input and output
pipes left non-blocking (O_NONBLOCK, as some parents leave them), PROGRAM
must wait for them rather than fail with "Resource temporarily unavailable",
and write the same bytes as a blocking run. The input arrives in pieces and
the output is read slowly, so that reads and writes both find their pipe
not ready."""
import fcntl
import os
import subprocess
import sys
import threading
import time

program, generator = sys.argv[1:3]
data = subprocess.run([sys.executable, generator, "20000", "4"], check=True, capture_output=True).stdout
expected = subprocess.run([program], input=data, check=True, capture_output=True).stdout

in_read, in_write = os.pipe()
out_read, out_write = os.pipe()
for fd in (in_read, out_write):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)
child = subprocess.Popen([program], stdin=in_read, stdout=out_write, stderr=subprocess.PIPE)
os.close(in_read)
os.close(out_write)


def feed():
    try:
        with os.fdopen(in_write, "wb") as pipe:
            for start in range(0, len(data), 4096):
                pipe.write(data[start:start + 4096])
                pipe.flush()
                time.sleep(0.001)
    except BrokenPipeError:  # the program has failed: the check below says so
        pass


feeder = threading.Thread(target=feed)
feeder.start()
output = bytearray()
with os.fdopen(out_read, "rb", buffering=0) as pipe:
    time.sleep(0.3)  # let the output pipe fill first
    while chunk := pipe.read(8192):
        output += chunk
        time.sleep(0.0005)
feeder.join()
errors = child.stderr.read().decode("latin-1")
status = child.wait(60)
if status != 0 or errors or bytes(output) != expected:
    sys.exit(f"status {status}, standard error {errors[:200]!r}, {len(output)} bytes out of {len(expected)}")
print("1 passed, 0 failed")
