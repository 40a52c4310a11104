#!/usr/bin/env python3
"""make_input.py LINES [SEED]: writes LINES lines of mixed input for
roman-filter to standard output, the same for the same seed: numerals in
either case, leading blanks and tabs, trailing words, plain words, and lines
longer than 24 bytes."""
import random
import sys

from numerals import numeral as write_numeral

WORDS = ["abc", "hello", "C3PO", "is", "the", "year", "total", "xyzzy", "Mixed", "42"]


def numeral(rng):
    text = write_numeral(rng.randint(1, 3999))
    return text.lower() if rng.random() < 0.3 else text


def line(rng):
    kind = rng.random()
    if kind < 0.55:
        text = numeral(rng)
    elif kind < 0.70:
        text = rng.choice(" \t") * rng.randint(1, 4) + numeral(rng)
    elif kind < 0.85:
        text = rng.choice(WORDS)
    elif kind < 0.95:
        text = numeral(rng) + " " + " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 8)))
    else:
        text = ""
    if rng.random() < 0.3:
        text += rng.choice([" ", "\t"]) + rng.choice(WORDS)
    return text


def main():
    lines = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = sys.stdout
    for _ in range(lines):
        out.write(line(rng) + "\n")


if __name__ == "__main__":
    main()
