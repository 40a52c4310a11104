#!/usr/bin/env python3
"""The canonical Roman numerals, written by the rule of the schoolbook: the
greatest letter or subtractive pair that fits, again and again. It is the
tests' one numeral writer, independent of the library's tables: the input
generators import it, and the unit tests take its table.

    python3 numerals.py OUTPUT

writes the numerals of 0 to 3999, in upper case, to OUTPUT as the items of a
C++ array of strings, one a line."""
import sys

PAIRS = ((1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"),
         (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I"))


def numeral(n):
    """The numeral of n (0 gives the empty string), in upper case."""
    text = ""
    for value, letters in PAIRS:
        while n >= value:
            text += letters
            n -= value
    return text


def main():
    with open(sys.argv[1], "w", encoding="ascii") as out:
        for n in range(4000):
            out.write(f'"{numeral(n)}",\n')


if __name__ == "__main__":
    main()
