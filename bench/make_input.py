#!/usr/bin/env python3
"""make_input.py LINES [SEED]: writes LINES lines of mixed input for
roman-filter to standard output, the same for the same seed: numerals in
either case, leading blanks and tabs, trailing words, plain words, and lines
longer than 24 bytes."""
import random
import sys

WORDS = ["abc", "hello", "C3PO", "is", "the", "year", "total", "xyzzy", "Mixed", "42"]


def numeral(rng):
    n = rng.randint(1, 3999)
    text = ""
    for value, digits in ((1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"),
                          (90, "XC"), (50, "L"), (40, "XL"), (10, "X"), (9, "IX"),
                          (5, "V"), (4, "IV"), (1, "I")):
        while n >= value:
            text += digits
            n -= value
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
