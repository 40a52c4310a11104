#!/usr/bin/env python3
"""make_values.py COUNT [SEED [KIND]]: writes COUNT lines for the roman
command, the same for the same seed, of values from 1 to 3999: of KIND mixed
(the default) half decimal numbers and half canonical numerals; of KIND
numbers or numerals, only those."""
import random
import sys

from numerals import numeral


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    kind = sys.argv[3] if len(sys.argv) > 3 else "mixed"
    share = {"numbers": 1.0, "mixed": 0.5, "numerals": 0.0}[kind]
    numerals = [numeral(n) for n in range(4000)]
    lines = []
    for _ in range(count):
        n = rng.randint(1, 3999)
        lines.append(str(n) if rng.random() < share else numerals[n])
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
