#!/usr/bin/env python3
"""make_values.py COUNT [SEED]: writes COUNT lines for the roman command, the
same for the same seed: half decimal numbers, half canonical numerals, of
values from 1 to 3999."""
import random
import sys

from numerals import numeral


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    numerals = [numeral(n) for n in range(4000)]
    lines = []
    for _ in range(count):
        n = rng.randint(1, 3999)
        lines.append(str(n) if rng.random() < 0.5 else numerals[n])
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
