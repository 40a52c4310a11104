"""The text of a line of a man page's source as a reader sees it: the roff
escapes that the pages use, read; any other stops the test that asked, so
that a new escape is added here rather than passed through."""
import re
import sys

ESCAPES = {r'\e': '\\', r'\(rs': '\\', r'\-': '-', r'\(dq': '"', r'\(aq': "'", r'\&': '',
           r'\fI': '', r'\fB': '', r'\fR': '', r'\fP': ''}


def roff_text(line, where):
    def replace(match):
        text = match.group(0)
        if text.startswith(r'\[u'):
            return chr(int(text[3:-1], 16))
        if text in ESCAPES:
            return ESCAPES[text]
        sys.exit(f'{where}: a roff escape that this test does not read: {text}')
    return re.sub(r'\\(\[u[0-9A-F]{4,5}\]|\(..|f.|.)', replace, line)
