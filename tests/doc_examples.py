#!/usr/bin/env python3
"""doc_examples.py SOURCE_DIR NAME=PROGRAM...

Runs the examples of the documents, each as a terminal would show it, and
requires the output that the document shows, byte for byte:

- in README.md (its fenced blocks) and in the man pages of man/ (their .EX
  blocks), each line "$ COMMAND" and the lines after it, up to the next
  "$ " or the end of the block: what the command prints;
- in each program's --help, each line "COMMAND -> OUTPUT" (or a COMMAND
  alone, then "-> OUTPUT" on the next line), where OUTPUT is the lines that
  COMMAND prints, joined by ", "; and the arrows of one --help stand in one
  column, as a UTF-8 terminal shows them.

A command runs under bash in a pseudo-terminal, standard output and error
both on it, so that the two appear in the order that a terminal shows them;
its standard input is empty. It runs in a folder laid out as the quick start
leaves a checkout: examples/ is the source's, build/programs/ holds the
programs (PROGRAM, named NAME), which are also first on PATH; the locale is
C.UTF-8. Fenced blocks without a "$ " line are instructions (builds, package
installs, the benchmark), which show no output, and are not run. NOT_RUN
lists the examples whose output depends on the machine, each with its
reason.
"""
import os
import pty
import re
import select
import subprocess
import sys
import tempfile
import termios
import time
import unicodedata

from roff import roff_text

# (a regular expression that the whole command matches, why it is not run)
NOT_RUN = [
    (r'roman-filter chapter1\.txt chapter2\.txt > report\.txt', 'reads the reader\'s own files'),
]


def blocks(path):
    """(line number, lines) of each fenced block of a Markdown file, or each
    .EX block of a man page, as a reader sees it."""
    found, block = [], None
    man = not path.endswith('.md')
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            opens = line == '.EX' if man else line.lstrip().startswith('```') and block is None
            closes = line == '.EE' if man else line.lstrip().startswith('```')
            if block is None and opens:
                block = (number + 1, [])
            elif block is not None and closes:
                found.append(block)
                block = None
            elif block is not None:
                block[1].append(roff_text(line, f'{path}:{number}') if man else line)
    return found


def document_examples(path):
    """(where, command, shown output, False) of each "$ " line of the
    document."""
    examples = []
    for start, lines in blocks(path):
        for i, line in enumerate(lines):
            if line.startswith('$ '):
                shown = []
                for after in lines[i + 1:]:
                    if after.startswith('$ '):
                        break
                    shown.append(after + '\n')
                examples.append((f'{path}:{start + i}', line[2:], ''.join(shown), False))
    return examples


def columns(text):
    """The columns that text takes in a terminal, as wcwidth() counts them."""
    return sum(0 if unicodedata.combining(c) else 2 if unicodedata.east_asian_width(c) in 'WF' else 1
               for c in text)


def help_examples(name, text):
    """(where, command, shown output, True: its lines joined by ", ") of
    each example of a --help, and the column of each one's arrow."""
    examples, arrows, command = [], [], None
    for number, line in enumerate(text.split('\n'), 1):
        where = f'{name} --help, line {number}'
        match = re.match(r'^( *)(\S.*?) +-> (.*)$', line)
        alone = re.match(r'^( *)-> (.*)$', line)
        if alone and command:
            examples.append((where, command, alone.group(2), True))
            arrows.append((where, columns(alone.group(1))))
        elif match and re.search(rf'(^|\| ){re.escape(name)}( |$)', match.group(2)):
            examples.append((where, match.group(2), match.group(3), True))
            arrows.append((where, columns(line[:line.index(' -> ') + 1])))
        command = None
        if re.match(rf'^ +(\S.*\| )?{re.escape(name)} ', line) and '->' not in line:
            command = line.strip()
    return examples, arrows


def terminal_output(command, cwd, environment):
    """What a terminal shows of command's standard output and error, byte
    for byte (no line feed turned into CR LF)."""
    master, slave = pty.openpty()
    attributes = termios.tcgetattr(slave)
    attributes[1] &= ~termios.OPOST
    termios.tcsetattr(slave, termios.TCSANOW, attributes)
    child = subprocess.Popen(['bash', '-c', command], stdin=subprocess.DEVNULL, stdout=slave, stderr=slave,
                             cwd=cwd, env=environment, start_new_session=True)
    os.close(slave)
    output, deadline = b'', time.monotonic() + 20
    while True:
        ready, _, _ = select.select([master], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            child.kill()
            output += b'\n[still running after 20 s]\n'
            break
        try:
            data = os.read(master, 65536)
        except OSError:  # EIO: every writer has gone
            break
        if not data:
            break
        output += data
    os.close(master)
    child.wait()
    return output


def main():
    source, *named = sys.argv[1:]
    programs = dict(argument.split('=', 1) for argument in named)
    documents = [os.path.join(source, 'README.md')]
    man = os.path.join(source, 'man')
    documents += sorted(os.path.join(man, section, page) for section in sorted(os.listdir(man))
                        for page in os.listdir(os.path.join(man, section)) if re.fullmatch(r'.+\.[0-9]', page))
    examples = [example for document in documents for example in document_examples(document)]
    if not examples:
        sys.exit('no example found: has the way documents show them changed?')

    failures, skipped, count = [], [], 0
    with tempfile.TemporaryDirectory() as work:
        bin_dir = os.path.join(work, 'build', 'programs')
        os.makedirs(bin_dir)
        for name, path in programs.items():
            os.symlink(os.path.abspath(path), os.path.join(bin_dir, name))
        os.symlink(os.path.join(os.path.abspath(source), 'examples'), os.path.join(work, 'examples'))
        environment = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get('PATH', ''), LC_ALL='C.UTF-8')
        environment.pop('LANGUAGE', None)

        for name in programs:
            usage = subprocess.run([os.path.join(bin_dir, name), '--help'], capture_output=True, check=True,
                                   env=environment).stdout.decode()
            found, arrows = help_examples(name, usage)
            examples += found
            if len({column for _, column in arrows}) > 1:
                failures.append(f'{name} --help: the arrows of its examples stand in columns '
                                + ', '.join(f'{column} ({where})' for where, column in arrows))

        for where, command, shown, joined in examples:
            reason = next((why for pattern, why in NOT_RUN if re.fullmatch(pattern, command)), None)
            if reason:
                skipped.append(f'{where}: not run: {command}: {reason}')
                continue
            count += 1
            printed = terminal_output(command, work, environment)
            if joined:
                printed = b', '.join(printed.removesuffix(b'\n').split(b'\n'))
                shown = shown + '\n'
                printed += b'\n'
            if printed != shown.encode():
                failures.append(f'{where}: {command}\nshown:\n{shown}printed:\n'
                                f'{printed.decode(errors="backslashreplace")}')
    for line in skipped:
        print(line)
    for failure in failures:
        print(failure)
    print(f'{count} examples run, {len(skipped)} not run, {len(failures)} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
