#!/usr/bin/env python3
"""man_examples.py PAGE HEADERS CXX INCLUDE_DIR [FLAG...] [-- LINK_FLAG...]

Compiles and runs the C++ examples of the man page PAGE (its .EX blocks),
and checks that each prints what its "// Output:" comment shows, byte for
byte. An example is the body of a function, with <iostream>, <string> and
<string_view> included (as the page says); its own #include lines go before
it. HEADERS names the examples to run by the romtol header that they include:
"fmt" those with <romtol/fmt.hpp>, "std" those with <romtol/format.hpp> and
"plain" the others, which need neither {fmt} nor std::format. Each example
is compiled on its own, with nothing but its own includes, under a user's
strictest warnings, with CXX and FLAG...; then all are linked into one
program, with LINK_FLAG..., that runs them one by one.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

from roff import roff_text

WARNINGS = ['-std=c++20', '-Wall', '-Wextra', '-Wpedantic', '-Wconversion', '-Wsign-conversion', '-Wshadow',
            '-Wold-style-cast', '-Wcast-qual', '-Wundef', '-Werror']
OUTPUT_MARK = '// Output:'

# The roff escapes that the examples use; any other is an error here rather
# than a character that the page renders otherwise than the test reads it.
def examples(page):
    """(line number, code lines, expected output) of each .EX block."""
    found, block, start = [], None, 0
    with open(page, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line == '.EX':
                block, start = [], number
            elif line == '.EE':
                code, expected = block, ''
                if OUTPUT_MARK in block:
                    mark = block.index(OUTPUT_MARK)
                    code, shown = block[:mark], block[mark + 1:]
                    for text in shown:
                        if text != '//' and not text.startswith('// '):
                            sys.exit(f'{page}:{start}: an output line that is not a comment: {text}')
                        expected += text[3:] + '\n'
                found.append((start, code, expected))
                block = None
            elif block is not None:
                block.append(roff_text(line, f'{page}:{number}'))
    return found


def headers_of(code):
    if '#include <romtol/fmt.hpp>' in code:
        return 'fmt'
    if '#include <romtol/format.hpp>' in code:
        return 'std'
    return 'plain'


def source(index, code):
    includes = [line for line in code if line.startswith('#include')]
    body = [line for line in code if not line.startswith('#include')]
    return '\n'.join(['#include <iostream>', '#include <string>', '#include <string_view>', *includes, '',
                      f'void example_{index}()', '{', *('    ' + line if line else '' for line in body), '}', ''])


def main():
    page, wanted, cxx, include, *flags = sys.argv[1:]
    link_flags = []
    if '--' in flags:
        link_flags = flags[flags.index('--') + 1:]
        flags = flags[:flags.index('--')]
    chosen = [(start, code, expected) for start, code, expected in examples(page) if headers_of(code) == wanted]
    if not chosen:
        sys.exit(f'{page} has no example of the headers {wanted}')
    with tempfile.TemporaryDirectory() as work:
        return check(page, wanted, cxx, include, flags, link_flags, chosen, work)


def check(page, wanted, cxx, include, flags, link_flags, chosen, work):
    driver = ['#include <cstdlib>', '']
    driver += [f'void example_{i}();' for i in range(len(chosen))]
    driver += ['', 'int main(int, char **argv)', '{', '    switch (std::atoi(argv[1])) {']
    driver += [f'    case {i}: example_{i}(); break;' for i in range(len(chosen))]
    driver += ['    }', '}', '']
    sources = [os.path.join(work, 'driver.cpp')]
    with open(sources[0], 'w', encoding='utf-8') as f:
        f.write('\n'.join(driver))
    for i, (_, code, _) in enumerate(chosen):
        sources.append(os.path.join(work, f'example_{i}.cpp'))
        with open(sources[-1], 'w', encoding='utf-8') as f:
            f.write(source(i, code))

    def compile_one(path):
        return subprocess.run([cxx, *WARNINGS, f'-I{include}', *flags, '-c', path, '-o', path + '.o'],
                              capture_output=True, text=True)

    # A few compiles at once: ctest runs other tests beside this one.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        compiled = list(pool.map(compile_one, sources))
    failed = False
    for path, result in zip(sources, compiled):
        if result.returncode != 0:
            at = 'the driver' if path == sources[0] else f'{page}:{chosen[sources.index(path) - 1][0]}'
            print(f'{at}: the example does not compile:\n{open(path, encoding="utf-8").read()}{result.stderr}')
            failed = True
    if failed:
        return 1
    program = os.path.join(work, 'examples')
    link = subprocess.run([cxx, *[s + '.o' for s in sources], *link_flags, '-o', program],
                          capture_output=True, text=True)
    if link.returncode != 0:
        print(link.stderr)
        return 1
    for i, (start, _, expected) in enumerate(chosen):
        run = subprocess.run([program, str(i)], capture_output=True)
        if run.returncode != 0 or run.stderr or run.stdout != expected.encode():
            print(f'{page}:{start}: exit status {run.returncode}\nshown:\n{expected}'
                  f'printed:\n{run.stdout.decode(errors="replace")}{run.stderr.decode(errors="replace")}')
            failed = True
    print(f'{len(chosen)} examples of {page} ({wanted}) {"fail" if failed else "print what the page shows"}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
