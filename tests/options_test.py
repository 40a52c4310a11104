#!/usr/bin/env python3
"""options_test.py ROMAN_FILTER CTYPE_SURVEY DATA_DIR [--skip-utf8-locale]: the
command lines of roman-filter and ctype-survey, from a table: --help and
--version (which must not wait for input), usage errors, FILE operands, and
their messages, in the "C" locale and in a UTF-8 one. Every run has a standard
input that never ends, unless the case gives one, so that a program that
reads it when it should not is caught by the time limit; CLOSED as standard
input or output runs the program with it closed.
Prints "N passed, N failed"."""
import os
import subprocess
import sys
import tempfile

filter_program, survey_program, data = sys.argv[1:4]
# A static build run under an emulator may find no UTF-8 locale to load.
skip_utf8_locale = "--skip-utf8-locale" in sys.argv[4:]
TRY_FILTER = "Try 'roman-filter --help' for more information.\n"
TRY_SURVEY = "Try 'ctype-survey --help' for more information.\n"
work = tempfile.mkdtemp()
with open(os.path.join(work, "a"), "wb") as f:
    f.write(b"XIV\nM")                      # no final line feed: the next file goes on
with open(os.path.join(work, "b"), "wb") as f:
    f.write(b"CM\nhello\n")
with open(os.path.join(work, "-x"), "wb") as f:
    f.write(b"IX\n")
with open(os.path.join(data, "ctype-survey.out"), "rb") as f:
    SURVEY = f.read()
with open(os.path.join(data, "all_bytes.in"), "rb") as f:
    ALL_BYTES = f.read()
with open(os.path.join(data, "all_bytes.out"), "rb") as f:
    ALL_BYTES_REPORT = f.read()


def report(line, value, rest):
    return f"romtol():  {line} -> {value}\tRemainder = [{rest}]\n".encode()


A_THEN_B = report("XIV", 14, "") + report("MCM", 1900, "") + report("hello", 0, "hello")
NEVER_ENDS = object()
CLOSED = object()

# (program, arguments, standard input, standard output, standard error, status)
CASES = [
    (filter_program, ["a", "b"], NEVER_ENDS, A_THEN_B, "", 0),
    (filter_program, ["a", "-", "b"], b"D\n", report("XIV", 14, "") + report("MD", 1500, "")
     + report("CM", 900, "") + report("hello", 0, "hello"), "", 0),
    (filter_program, ["-"], b"X\n", report("X", 10, ""), "", 0),
    # The second "-" reads standard input at its end, as cat does.
    (filter_program, ["-", "-"], b"X\n", report("X", 10, ""), "", 0),
    (filter_program, ["a", "-", "b"], CLOSED, A_THEN_B, "roman-filter: -: Bad file descriptor\n", 1),
    (filter_program, ["-", "a"], CLOSED, report("XIV", 14, "") + report("M", 1000, ""),
     "roman-filter: -: Bad file descriptor\n", 1),
    # With standard output closed, a FILE is no output to refuse.
    (filter_program, ["a"], NEVER_ENDS, CLOSED, "roman-filter: write error: Bad file descriptor\n", 1),
    (filter_program, ["a", "-"], CLOSED, CLOSED, "roman-filter: -: Bad file descriptor\n"
     "roman-filter: write error: Bad file descriptor\n", 1),
    (filter_program, [], b"X\n", report("X", 10, ""), "", 0),
    (filter_program, ["a", "missing", "b"], NEVER_ENDS, A_THEN_B,
     "roman-filter: missing: No such file or directory\n", 1),
    (filter_program, ["a", ".", "b"], NEVER_ENDS, A_THEN_B, "roman-filter: .: Is a directory\n", 1),
    (filter_program, ["\x1b]0;title\x07"], NEVER_ENDS, b"",
     "roman-filter: \\x1b]0;title\\x07: No such file or directory\n", 1),
    (filter_program, ["--", "-x"], NEVER_ENDS, report("IX", 9, ""), "", 0),
    (filter_program, ["./-x"], NEVER_ENDS, report("IX", 9, ""), "", 0),
    (filter_program, ["-x"], NEVER_ENDS, b"", "roman-filter: invalid option -- 'x'\n" + TRY_FILTER, 2),
    (filter_program, ["--bogus", "a"], NEVER_ENDS, b"", "roman-filter: unrecognized option '--bogus'\n" + TRY_FILTER, 2),
    (filter_program, ["--help=x"], NEVER_ENDS, b"", "roman-filter: option '--help' doesn't allow an argument\n"
     + TRY_FILTER, 2),
    (filter_program, ["--version"], NEVER_ENDS, b"roman-filter (romtol) 1.1.0\n", "", 0),
    (filter_program, ["--help"], NEVER_ENDS, None, "", 0),
    (survey_program, [], NEVER_ENDS, SURVEY, "", 0),
    (survey_program, ["--version"], NEVER_ENDS, b"ctype-survey (romtol) 1.1.0\n", "", 0),
    (survey_program, ["--help"], NEVER_ENDS, None, "", 0),
    (survey_program, ["-x"], NEVER_ENDS, b"", "ctype-survey: invalid option -- 'x'\n" + TRY_SURVEY, 2),
    (survey_program, ["report"], NEVER_ENDS, b"", "ctype-survey: extra operand 'report'\n" + TRY_SURVEY, 2),
    (survey_program, ["--", "--help"], NEVER_ENDS, b"", "ctype-survey: extra operand '--help'\n" + TRY_SURVEY, 2),
]

# Under a UTF-8 locale, file names keep their printable characters in
# messages; C1 controls (U+0080 to U+009F), lone surrogates (ED A0 80) and
# invalid bytes do not. The reports stay those of the "C" locale.
UTF8_CASES = [
    (filter_program, ["\u00e9.txt"], NEVER_ENDS, b"", "roman-filter: \u00e9.txt: No such file or directory\n", 1),
    (filter_program, ["a\u0085\u009fb"], NEVER_ENDS, b"",
     "roman-filter: a\\xc2\\x85\\xc2\\x9fb: No such file or directory\n", 1),
    (filter_program, ["\udced\udca0\udc80\udcff"], NEVER_ENDS, b"",
     "roman-filter: \\xed\\xa0\\x80\\xff: No such file or directory\n", 1),
    (filter_program, ["a", "\u216b"], NEVER_ENDS, report("XIV", 14, "") + report("M", 1000, ""),
     "roman-filter: \u216b: No such file or directory\n", 1),
    (filter_program, [], ALL_BYTES, ALL_BYTES_REPORT, "", 0),
    (filter_program, ["-\u00e9"], NEVER_ENDS, b"", "roman-filter: invalid option -- '\\xc3'\n" + TRY_FILTER, 2),
]
# And in the "C" locale, every byte above 127 is \xHH.
CASES.append((filter_program, ["\u00e9.txt"], NEVER_ENDS, b"",
              "roman-filter: \\xc3\\xa9.txt: No such file or directory\n", 1))


def utf8(text):
    """Text in UTF-8, as standard error is compared: byte for byte."""
    return text.encode("utf-8", "surrogateescape").decode("latin-1")


runs = [(case, "C") for case in CASES]
if skip_utf8_locale:
    print("skipped: messages in a UTF-8 locale")
else:
    runs += [(case, "C.UTF-8") for case in UTF8_CASES]
passed, failures = 0, []
for (program, arguments, stdin, stdout, stderr, status), locale in runs:
    name = f"{os.path.basename(program)} {arguments} ({locale})"
    environment = dict(os.environ, LC_ALL=locale)
    closed = [fd for fd, stream in ((0, stdin), (1, stdout)) if stream is CLOSED]

    def close_streams():
        for fd in closed:
            os.close(fd)
    try:
        if stdin is NEVER_ENDS or stdin is CLOSED:
            feeder = subprocess.Popen(["sleep", "30"], stdout=subprocess.PIPE)
            run = subprocess.run([program, *arguments], stdin=feeder.stdout, capture_output=True, cwd=work,
                                 env=environment, timeout=10, preexec_fn=close_streams)
            feeder.kill()
            feeder.wait()
        else:
            run = subprocess.run([program, *arguments], input=stdin, capture_output=True, cwd=work,
                                 env=environment, timeout=10, preexec_fn=close_streams)
    except subprocess.TimeoutExpired:
        failures.append(f"{name}: waits for input")
        continue
    if stdout is None:  # --help: a usage text, plain
        ok_out = run.stdout.startswith(b"Usage: ") and all(b >= 32 or b == 10 for b in run.stdout)
    elif stdout is CLOSED:
        ok_out = True
    else:
        ok_out = run.stdout == stdout
    if ok_out and run.stderr.decode("latin-1") == utf8(stderr) and run.returncode == status:
        passed += 1
    else:
        failures.append(f"{name}: got {run.stdout[:120]!r} {run.stderr[:200]!r} {run.returncode}")
for failure in failures:
    print(failure)
print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
