#!/usr/bin/env python3
"""make_prose.py LINES [SEED]: writes LINES lines of English-like prose to
standard output, the same for the same seed: sentences of common words, I
among them, wrapped as a paragraph is, with a numeral in about one sentence
in ten, used as one (Louis XIV, Chapter IX, the XIV century, MCMXCIV) or a
word spelled as one (Club MIX, an IV drip, MI5)."""
import random
import sys

from numerals import numeral

WORDS = ("the of and to in a is that for it as was with be by on not he I this are or his from at which but "
         "have an they you were her she there been one all we their has would when if so no will more can "
         "about said what up out some time could into them other than then its only people new over also "
         "years like after first two how most way made between many before must through back water long "
         "little very where much world well being house life even under last never day same another while "
         "might great still old should work every place found without against country small since always "
         "river village morning letter window garden family summer evening question answer number").split()
NAMES = ["Louis", "Henry", "Pope Pius", "King Charles", "Queen Elizabeth", "Pope Leo", "Edward", "George"]
ANNOUNCING = ["Chapter", "Act", "Part", "Book", "Volume", "Article", "World War", "Super Bowl"]
COLLISIONS = ["Club MIX", "an IV drip", "MI5", "DC Comics", "a CD player", "CD4 cells", "Washington DC", "size XL"]


def numeral_phrase(rng):
    kind = rng.random()
    if kind < 0.25:
        return f"{rng.choice(NAMES)} {numeral(rng.randint(1, 20))}"
    if kind < 0.5:
        return f"{rng.choice(ANNOUNCING)} {numeral(rng.randint(1, 60))}"
    if kind < 0.6:
        return f"the {numeral(rng.randint(10, 21))} century"
    if kind < 0.75:
        return f"in {numeral(rng.randint(1000, 2100))}"
    return rng.choice(COLLISIONS)


def sentence(rng):
    words = [rng.choice(WORDS) for _ in range(rng.randint(6, 18))]
    if rng.random() < 0.1:
        words.insert(rng.randint(0, len(words)), numeral_phrase(rng))
    text = " ".join(words)
    return text[0].upper() + text[1:] + rng.choice(".....?!;")


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = []
    line = ""
    while len(out) < count:
        words = sentence(rng).split(" ")
        for word in words:
            if len(line) + len(word) + 1 > 72:
                out.append(line)
                line = ""
                if rng.random() < 0.1 and len(out) < count:
                    out.append("")  # the end of a paragraph
            line = word if not line else line + " " + word
    sys.stdout.write("\n".join(out[:count]) + "\n")


main()
