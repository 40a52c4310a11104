#!/usr/bin/python3
"""The Python loop that the roman command is measured against: each line of
standard input, a number or a numeral, through Debian's python3-roman."""
import sys

import roman


def main():
    out = sys.stdout.write
    for line in sys.stdin:
        value = line.strip()
        if value.isdigit():
            out(roman.toRoman(int(value)) + "\n")
        else:
            out(str(roman.fromRoman(value.upper())) + "\n")


if __name__ == "__main__":
    main()
