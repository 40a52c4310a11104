#!/usr/bin/env python3
"""roman_test.py ROMAN [--skip-utf8-locale]: runs the roman command on a table of command lines and
inputs and compares standard output, standard error and the exit status; then
converts 1 to 3999 and a sample above through standard input, to numerals and
back, in both cases. Prints "N passed, N failed"."""
import os
import subprocess
import sys
import time

program = sys.argv[1]
# A static build run under an emulator may find no UTF-8 locale to load.
skip_utf8_locale = "--skip-utf8-locale" in sys.argv[2:]
TRY = "Try 'roman --help' for more information.\n"


def U(text):
    """Text in UTF-8, as the output is compared: byte for byte."""
    return text.encode().decode("latin-1")


# (arguments, standard input or None, standard output, standard error, status)
CASES = [
    (["1994"], None, "MCMXCIV\n", "", 0),
    (["mcmxciv"], None, "1994\n", "", 0),
    (["MmXxVi"], None, "2026\n", "", 0),                      # mixed case
    (["1", "4", "3999", "MMMCMXCIX"], None, "I\nIV\nMMMCMXCIX\n3999\n", "", 0),
    (["-l", "1994"], None, "mcmxciv\n", "", 0),
    (["1994", "--lower"], None, "mcmxciv\n", "", 0),             # an option after a value
    (["14", "-l", "IX"], None, "xiv\n9\n", "", 0),
    (["+7", "007", "+007"], None, "VII\nVII\nVII\n", "", 0),
    # Seven digits at most are read in one pass; longer ones go the long way,
    # and none wraps around (2**64 + 12 is not 12).
    (["0000012", "00000012", "01000000", "9999999", "18446744073709551628"], None,
     "XII\nXII\n" + "M" * 1000 + "\n9999999\n18446744073709551628\n",
     "roman: '9999999': too large (at most 1000000)\n"
     "roman: '18446744073709551628': too large (at most 1000000)\n", 1),
    ([], "0000000\n", "0000000\n", "roman: line 1: '0000000': no Roman numeral below 1\n", 1),
    # Plain lines, numbers of 1 to 4 digits and numerals alone, go in runs
    # between other lines, which keep their line numbers; with -z, -l and
    # --lenient too.
    ([], "12\nXIV\n0012\n12x\nMMMM\nIIII\n9999\n7\nxiv\n", "XII\n14\nXII\n12x\n4000\nIIII\nMMMMMMMMMCMXCIX\nVII\n14\n",
     "roman: line 4: '12x': not a number or a Roman numeral\n"
     "roman: line 6: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["-z", "-l"], "12\x00XIV\x00012\n\x00IIII\x00", "xii\x0014\x00012\n\x00IIII\x00",
     "roman: line 3: '012\\x0a': not a number or a Roman numeral\n"
     "roman: line 4: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--lenient"], "IIII\n3999\nIIX\n" + "M" * 1001 + "\n", "4\nMMMCMXCIX\n10\n" + "M" * 1001 + "\n",
     "roman: line 4: '" + "M" * 40 + "'...: too large (at most 1000000)\n", 1),
    (["4000"], None, "MMMM\n", "", 0),
    (["MMMM"], None, "4000\n", "", 0),
    (["1000000"], None, "M" * 1000 + "\n", "", 0),             # the limit
    (["M" * 1000], None, "1000000\n", "", 0),
    # A value that cannot be converted: said, quoted, and put itself in its
    # place (--invalid=fail, the default); status 1.
    (["1000001"], None, "1000001\n", "roman: '1000001': too large (at most 1000000)\n", 1),
    # A message quotes 40 characters of a value at most, then "..." after
    # the quote: an escaped byte counts one.
    (["M" * 1000 + "I"], None, "M" * 1000 + "I\n", f"roman: '{'M' * 40}'...: too large (at most 1000000)\n", 1),
    (["q" * 40, "y" * 41], None, "q" * 40 + "\n" + "y" * 41 + "\n", f"roman: '{'q' * 40}': not a number or a "
     f"Roman numeral\nroman: '{'y' * 40}'...: not a number or a Roman numeral\n", 1),
    ([], "\x7fELF" + "\x00\udc80'" * 300 + "\n", "\x7fELF" + "\x00\x80'" * 300 + "\n",
     "roman: line 1: '\\x7fELF" + "\\x00\\x80\\'" * 12 + "'...: not a number or a Roman numeral\n", 1),
    (["99999999999999999999999999"], None, "99999999999999999999999999\n",
     "roman: '99999999999999999999999999': too large (at most 1000000)\n", 1),
    (["0"], None, "0\n", "roman: '0': no Roman numeral below 1\n", 1),
    (["+0"], None, "+0\n", "roman: '+0': no Roman numeral below 1\n", 1),
    (["--", "-5"], None, "-5\n", "roman: '-5': no Roman numeral below 1\n", 1),
    (["--", "-+5"], None, "-+5\n", "roman: '-+5': not a number or a Roman numeral\n", 1),  # no number: no sign twice
    ([], "-+5\n+-5\n-\n", "-+5\n+-5\n-\n", "roman: line 1: '-+5': not a number or a Roman numeral\n"
     "roman: line 2: '+-5': not a number or a Roman numeral\nroman: line 3: '-': not a number or a Roman numeral\n", 1),
    (["IIX"], None, "IIX\n", "roman: 'IIX': not a canonical numeral (--lenient reads it as 10)\n", 1),
    (["IIII"], None, "IIII\n", "roman: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--lenient", "IIII", "IIX", "MCMXCIV"], None, "4\n10\n1994\n", "", 0),
    (["IIX", "--lenient"], None, "10\n", "", 0),
    (["--lenient", "M" * 1001], None, "M" * 1001 + "\n", f"roman: '{'M' * 40}'...: too large (at most 1000000)\n", 1),
    # The hint names what --lenient reads up to the limit, and nothing past it.
    (["M" * 999 + "DD", "M" * 999 + "DDI"], None, f"{'M' * 999}DD\n{'M' * 999}DDI\n",
     f"roman: '{'M' * 40}'...: not a canonical numeral (--lenient reads it as 1000000)\n"
     f"roman: '{'M' * 40}'...: not a canonical numeral\n", 1),
    (["--lenient", "M" * 999 + "DD", "M" * 999 + "DDI"], None, f"1000000\n{'M' * 999}DDI\n",
     f"roman: '{'M' * 40}'...: too large (at most 1000000)\n", 1),
    (["XIV", "abc", "12"], None, "14\nabc\nXII\n", "roman: 'abc': not a number or a Roman numeral\n", 1),
    (["1.5"], None, "1.5\n", "roman: '1.5': not a number or a Roman numeral\n", 1),
    (["XIV abc"], None, "XIV abc\n", "roman: 'XIV abc': not a number or a Roman numeral\n", 1),
    ([" 12"], None, " 12\n", "roman: ' 12': not a number or a Roman numeral\n", 1),  # blanks only on input
    ([""], None, "\n", "roman: '': not a number or a Roman numeral\n", 1),
    (["it's"], None, "it's\n", "roman: 'it\\'s': not a number or a Roman numeral\n", 1),
    (["\x1b[2J\\"], None, "\x1b[2J\\\n", "roman: '\\x1b[2J\\\\': not a number or a Roman numeral\n", 1),
    # DEL and bytes above 127 are shown as \xHH too, from arguments (bytes
    # given through surrogate escapes) and from standard input (UTF-8).
    (["X\x7fI"], None, "X\x7fI\n", "roman: 'X\\x7fI': not a number or a Roman numeral\n", 1),
    (["\udc80\udcff"], None, "\x80\xff\n", "roman: '\\x80\\xff': not a number or a Roman numeral\n", 1),
    ([], "caf\u00e9\n\x7f\n", "caf\xc3\xa9\n\x7f\n", "roman: line 1: 'caf\\xc3\\xa9': not a number or a Roman numeral\n"
                                           "roman: line 2: '\\x7f': not a number or a Roman numeral\n", 1),
    (["--", "--lower"], None, "--lower\n", "roman: '--lower': not a number or a Roman numeral\n", 1),
    (["--", "-l", "5"], None, "-l\nV\n", "roman: '-l': not a number or a Roman numeral\n", 1),
    # Standard input: a value to a line, blanks around it and a CR ignored;
    # a bad line keeps its place, unchanged, and its message names it.
    ([], "1994\nMCMXCIV\n", "MCMXCIV\n1994\n", "", 0),
    ([], "  14\t\r\n\tXIV  \r\nix", "XIV\n14\n9\n", "", 0),  # no final line feed
    (["-l"], "4000\n", "mmmm\n", "", 0),
    ([], "12\n\nXII\n", "XII\n\n12\n", "roman: line 2: empty line\n", 1),
    ([], "12\n   \r\n", "XII\n   \r\n", "roman: line 2: empty line\n", 1),
    ([], "1990\nIIII\n1992\n", "MCMXC\nIIII\nMCMXCII\n",
     "roman: line 2: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    ([], "IIX\n-3\n", "IIX\n-3\n", "roman: line 1: 'IIX': not a canonical numeral (--lenient reads it as 10)\n"
                                    "roman: line 2: '-3': no Roman numeral below 1\n", 1),
    (["--lenient"], "IIX\n", "10\n", "", 0),
    ([], "", "", "", 0),
    ([], "x" * 70000 + "\n7\n", "x" * 70000 + "\nVII\n", "roman: line 1: line too long\n", 1),
    # A last line of 64 KiB or more without its terminator: all of it, and
    # the terminator after it as after every other line.
    ([], "x" * 70000, "x" * 70000 + "\n", "roman: line 1: line too long\n", 1),
    ([], "7\n" + "x" * 65536, "VII\n" + "x" * 65536 + "\n", "roman: line 2: line too long\n", 1),
    (["--invalid=ignore"], "x" * 140000, "x" * 140000 + "\n", "", 0),
    (["-z"], "x" * 70000, "x" * 70000 + "\0", "roman: line 1: line too long\n", 1),
    (["--invalid=abort"], "x" * 70000 + "\n7\n", "", "roman: line 1: line too long\n", 1),
    # --invalid: fail (above), abort, warn and ignore, on the command line
    # and on standard input alike.
    (["--invalid=abort", "1", "IIII", "3"], None, "I\n",
     "roman: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--invalid=abort"], "1\nIIII\n3\n", "I\n",
     "roman: line 2: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--invalid=warn", "1", "IIII", "3"], None, "I\nIIII\nIII\n",
     "roman: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 0),
    (["--invalid=warn"], "1\nIIII\n3\n", "I\nIIII\nIII\n",
     "roman: line 2: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 0),
    (["--invalid=ignore", "1", "IIII", "3"], None, "I\nIIII\nIII\n", "", 0),
    (["--invalid=ignore"], "1\nIIII\n3\n", "I\nIIII\nIII\n", "", 0),
    (["--invalid=fail", "1", "IIII", "3"], None, "I\nIIII\nIII\n",
     "roman: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--invalid=explode", "1"], None, "", "roman: invalid argument 'explode' for '--invalid'\n"
     "Valid arguments are: 'fail', 'abort', 'warn', 'ignore'\n" + TRY, 2),
    (["--invalid"], None, "", "roman: option '--invalid' requires an argument\n" + TRY, 2),
    # -z: items end with NUL, in and out.
    (["-z"], "14\0IIII\0MMXXVI", "XIV\0IIII\x002026\0",
     "roman: line 2: 'IIII': not a canonical numeral (--lenient reads it as 4)\n", 1),
    (["--zero-terminated", "7", "IX"], None, "VII\x009\0", "", 0),
    (["-z"], "a\nb\0", "a\nb\0", "roman: line 1: 'a\\x0ab': not a number or a Roman numeral\n", 1),
    # -t: the numerals of running text, as their context tells.
    (["-t"], "Louis XIV met Club MIX in MDCCLXXVI.\n", "Louis 14 met Club MIX in 1776.\n", "", 0),
    (["--text"], "Chapter XIV began in MCMXCIV; Mix, DIM and I stay. Louis XIV",
     "Chapter 14 began in 1994; Mix, DIM and I stay. Louis 14", "", 0),
    (["-t"], "MI5, CD4, file_IV.txt, DC10, X11 and XIVth\n", "MI5, CD4, file_IV.txt, DC10, X11 and XIVth\n", "", 0),
    (["-t"], "an IV drip; DC Comics; Washington DC; Tell John I said; Appendix C\n",
     "an IV drip; DC Comics; Washington DC; Tell John I said; Appendix C\n", "", 0),
    (["-t"], "World War I, Henry V, Super Bowl LVII, the XIV century\nXIV. The Return\nIV - Results\n",
     "World War 1, Henry 5, Super Bowl 57, the 14 century\n14. The Return\n4 - Results\n", "", 0),
    (["-t"], "pp. iv-vii; Copyright MMIX; MMIX and MCM\n", "pp. 4-7; Copyright 2009; MMIX and MCM\n", "", 0),
    (["-t"], "LOUIS XIV MET CLUB MIX\n", "LOUIS 14 MET CLUB MIX\n", "", 0),  # capitals: the same rules
    (["-t", "--min-length=2"], "Henry V and Louis XIV", "Henry V and Louis 14", "", 0),
    (["-t", "--min-length=4"], "Louis XIV in MDCCLXXVI", "Louis XIV in 1776", "", 0),
    (["-t"], "Chapter " + "M" * 1001 + " Chapter " + "M" * 1000, "Chapter " + "M" * 1001 + " Chapter 1000000", "", 0),
    # Longer lines than the buffer, read in windows: context across the cuts,
    # and a word longer than the buffer one word.
    (["-t"], "Louis XIV " * 20000, "Louis 14 " * 20000, "", 0),
    (["-t"], "x" * 70000 + "MCMXCIV and Louis XIV\n", "x" * 70000 + "MCMXCIV and Louis 14\n", "", 0),
    (["-t"], "Chapter" + "\u00e9" * 40000 + " Louis XIV\n", U("Chapter" + "\u00e9" * 40000 + " Louis 14\n"), "", 0),
    # --text=all: every canonical numeral in capitals, as roman --text did.
    (["--text=all"], "Chapter XIV began in MCMXCIV; Mix, DIM and I stay. Louis XIV, Club MIX",
     "Chapter 14 began in 1994; Mix, DIM and I stay. Louis 14, Club 1009", "", 0),
    (["--text=all"], "IIII MMMM xiv XIVth X-ray MMXXVI\n\0\udcff CD\n", "IIII 4000 xiv XIVth X-ray 2026\n\0\xff 400\n",
     "", 0),
    (["--text=all", "--min-length=1"], "I saw V and X.", "1 saw 5 and 10.", "", 0),
    (["--text=all", "--min-length=4"], "XIV MMXXVI", "XIV 2026", "", 0),
    (["--text=all"], "M" * 1001 + " " + "M" * 5000 + " MM", "M" * 1001 + " " + "M" * 5000 + " 2000", "", 0),
    (["--text=all"], "Louis XIV " * 20000, "Louis 14 " * 20000, "", 0),
    # A word is letters, digits and _, letters beyond ASCII too, in both
    # modes: no numeral is cut out of MI5, LIÈGE or CⅯ.
    (["--text=all"], "MI5 CD4 file_IV.txt DC10 X11 2MM LIÈGE CLÉMENT CⅯ\n",
     U("MI5 CD4 file_IV.txt DC10 X11 2MM LIÈGE CLÉMENT CⅯ\n"), "", 0),
    (["-t"], "LIÈGE CLÉMENT CⅯ\n", U("LIÈGE CLÉMENT CⅯ\n"), "", 0),
    (["-t", "--lenient"], "IIII", "", "roman: --text reads canonical numerals only: --lenient does not go with it\n"
     + TRY, 2),
    (["-t", "XIV"], None, "", "roman: extra operand 'XIV' (--text reads standard input)\n" + TRY, 2),
    (["--min-length=0", "-t"], None, "", "roman: invalid argument '0' for '--min-length'\n" + TRY, 2),
    # Options that do nothing in the mode chosen are refused, wherever they
    # stand; the first of the table is said.
    (["-t", "-l"], "XIV", "", "roman: --text writes values, not numerals: --lower does not go with it\n" + TRY, 2),
    (["-u", "--text"], "XIV", "", "roman: --text writes values, not numerals: --unicode does not go with it\n"
     + TRY, 2),
    (["-t", "--concise=0"], "XIV", "", "roman: --text writes values, not numerals: --concise does not go with it\n"
     + TRY, 2),
    (["-tz"], "XIV", "", "roman: --text reads text, not items: --zero-terminated does not go with it\n" + TRY, 2),
    (["-t", "--invalid=fail"], "XIV", "", "roman: --text passes what is no numeral through: --invalid does not go "
     "with it\n" + TRY, 2),
    (["-t", "-z", "-l"], "XIV", "", "roman: --text writes values, not numerals: --lower does not go with it\n"
     + TRY, 2),
    (["--min-length=3"], "XIV\n", "", "roman: only --text replaces numerals in text: --min-length does not go "
     "without it\n" + TRY, 2),
    (["--min-length=3", "14"], None, "", "roman: only --text replaces numerals in text: --min-length does not go "
     "without it\n" + TRY, 2),
    (["-t", "-l", "--help"], None, None, "", 0),            # --help first
    (["-t", "--concise=9"], None, "", "roman: invalid argument '9' for '--concise'\n"
     "Valid arguments are: 0, 1, 2, 3 or 4\n" + TRY, 2),    # a wrong argument before the mode
    # Unicode's Number Forms, read always and written with -u; the
    # spreadsheets' forms with --concise.
    (["Ⅻ", "ⅯⅯⅩⅩⅥ", "ⅿⅿⅹⅹⅵ", "Ⅿↁ", "MCMⅩⅭⅣ"], None, "12\n2026\n2026\n4000\n1994\n", "", 0),
    (["-u", "2026", "4000", "399999"], None, U("ⅯⅯⅩⅩⅤⅠ\nⅯↁ\nↈↈↈↂↈⅯↂⅭⅯⅩⅭⅠⅩ\n"), "", 0),
    (["-u", "-l", "14"], None, U("ⅹⅰⅴ\n"), "", 0),
    (["ⅫⅫ"], None, U("ⅫⅫ\n"), "roman: '\\xe2\\x85\\xab\\xe2\\x85\\xab': not a canonical numeral "
     "(--lenient reads it as 22)\n", 1),
    (["--lenient", "ⅫⅫ"], None, "22\n", "", 0),
    (["Ⅻz"], None, U("Ⅻz\n"), "roman: '\\xe2\\x85\\xabz': not a number or a Roman numeral\n", 1),
    (["MMMM", "ⅯⅯⅯⅯ"], None, U("4000\nⅯⅯⅯⅯ\n"), "roman: '\\xe2\\x85\\xaf\\xe2\\x85\\xaf\\xe2\\x85\\xaf"
     "\\xe2\\x85\\xaf': not a canonical numeral (--lenient reads it as 4000)\n", 1),
    (["--concise=1", "499", "45"], None, "LDVLIV\nVL\n", "", 0),
    (["--concise=4", "499", "999", "1999"], None, "ID\nIM\nMIM\n", "", 0),
    (["--concise=2", "-u", "-l", "499"], None, U("ⅹⅾⅰⅹ\n"), "", 0),
    (["--concise=5", "1"], None, "", "roman: invalid argument '5' for '--concise'\n"
     "Valid arguments are: 0, 1, 2, 3 or 4\n" + TRY, 2),
    (["--lenient", "ID", "LDVLIV"], None, "499\n499\n", "", 0),
    (["--text=all"], "Ⅻ o'clock, ⅯⅯⅩⅩⅥ; ⅻ and Ⅰ stay\n", U("12 o'clock, 2026; ⅻ and Ⅰ stay\n"), "", 0),
    # Numerals by intent: by their context, in either case, of one letter too.
    (["-t"], "Ⅻ o'clock, ⅯⅯⅩⅩⅥ; ⅻ and Ⅰ\n", U("12 o'clock, 2026; 12 and 1\n"), "", 0),
    # ↈ (100,000) is a letter of words too; small letters stay, one or more.
    (["--text=all"], "ↈↈ ↈⅯ ↂↈ ⅰⅰ ⅹⅹⅰ ⅿⅿ ⅩⅩ\n", U("200000 101000 90000 ⅰⅰ ⅹⅹⅰ ⅿⅿ 20\n"), "", 0),
    # Ↄ ↄ ↅ ↆ are no numeral letters, but letters of the words they are in.
    (["--text=all"], "XIVↃ ↄX ↅↆXX XI\n", U("XIVↃ ↄX ↅↆXX 11\n"), "", 0),
    # A character counts the letters of its ASCII numeral: ↈ a hundred M.
    (["--text=all", "--min-length=100"], "ↈ ↂ Ⅻ", U("100000 ↂ Ⅻ"), "", 0),
    (["--text=all", "--min-length=101"], "ↈ ↂ Ⅻ", U("ↈ ↂ Ⅻ"), "", 0),
    (["-t", "--min-length=100"], "ↈ ↂ Ⅻ", U("100000 ↂ Ⅻ"), "", 0),
    # Options.
    (["--help"], None, None, "", 0),
    (["--version"], None, "roman (romtol) 1.1.0\n", "", 0),
    (["--bogus"], None, "", "roman: unrecognized option '--bogus'\n" + TRY, 2),
    (["--\x1b]0;title\x07"], None, "", "roman: unrecognized option '--\\x1b]0;title\\x07'\n" + TRY, 2),
    (["-x", "12"], None, "", "roman: invalid option -- 'x'\n" + TRY, 2),
    (["-\x1b"], None, "", "roman: invalid option -- '\\x1b'\n" + TRY, 2),
    (["-5"], None, "", "roman: invalid option -- '5'\n" + TRY, 2),
    (["-lx"], None, "", "roman: invalid option -- 'x'\n" + TRY, 2),
    (["--lower=yes"], None, "", "roman: option '--lower' doesn't allow an argument\n" + TRY, 2),
    (["--lo=yes"], None, "", "roman: option '--lower' doesn't allow an argument\n" + TRY, 2),
    (["--text=yes"], None, "", "roman: invalid argument 'yes' for '--text'\nValid arguments are: 'all'\n" + TRY, 2),
    (["-tall"], None, "", "roman: invalid option -- 'a'\n" + TRY, 2),  # -t takes no argument
    (["--text=all", "XIV"], None, "", "roman: extra operand 'XIV' (--text reads standard input)\n" + TRY, 2),
    (["--l", "4"], None, "", "roman: option '--l' is ambiguous; possibilities: '--lower' '--lenient'\n" + TRY, 2),
    (["--len", "IIX"], None, "10\n", "", 0),                  # a unique prefix of --lenient
    # The vinculum, the apostrophus and N: written when asked for, and the
    # marks read whatever the options say, up to the limit of those given.
    (["--vinculum", "4008", "3999", "1000", "3999999"], None,
     U("I\u0305V\u0305VIII\nMMMCMXCIX\nM\nM\u0305M\u0305M\u0305C\u0305M\u0305X\u0305C\u0305I\u0305X\u0305CMXCIX\n"), "", 0),
    (["--vinculum", "4000000"], None, "4000000\n", "roman: '4000000': too large (at most 3999999)\n", 1),
    (["--vinculum=ascii", "-l", "4008", "60023"], None, "iv_viii\nlx_xxiii\n", "", 0),
    (["--vinculum=bars", "4"], None, "", "roman: invalid argument 'bars' for '--vinculum'\n"
     "Valid arguments are: 'ascii'\n" + TRY, 2),
    (["--apostrophus", "5000", "99007", "399999"], None,
     "|))\n((|))(((|)))M((|))VII\n(((|)))(((|)))(((|)))((|))(((|)))M((|))CMXCIX\n", "", 0),
    (["--apostrophus", "400000"], None, "400000\n", "roman: '400000': too large (at most 399999)\n", 1),
    (["--apostrophus", "--vinculum=ascii", "4008"], None, "IV_VIII\n", "", 0),  # the last counts
    ([], "IV_VIII\n|)))\nM|))\nI\u0305V\u0305VIII\n((|))(((|)))M((|))VII\n", "4008\n50000\n4000\n4008\n99007\n",
     "", 0),
    (["M" * 3 + "CMXCIX_CMXCIX", "--vinculum"], None, "3999999\n", "", 0),
    (["MMMCMXCIX_CMXCIX"], None, "MMMCMXCIX_CMXCIX\n",
     "roman: 'MMMCMXCIX_CMXCIX': too large (at most 1000000)\n", 1),
    (["X_VV", "L_X_XXIII", "(|)"], None, "X_VV\nL_X_XXIII\n(|)\n",
     "roman: 'X_VV': not a canonical numeral (--lenient reads it as 10010)\n"
     "roman: 'L_X_XXIII': not a canonical numeral (--lenient reads it as 60023)\n"
     "roman: '(|)': not a canonical numeral (--lenient reads it as 1000)\n", 1),
    (["--lenient", "L_X_XXIII", "|)", "(|)"], None, "60023\n500\n1000\n", "", 0),
    (["((|)", "X\u0305\u0305"], None, "((|)\n" + U("X\u0305\u0305") + "\n",
     "roman: '((|)': not a number or a Roman numeral\n"
     "roman: 'X\\xcc\\x85\\xcc\\x85': not a number or a Roman numeral\n", 1),
    (["--vinculum", "-u", "4"], None, "", "roman: the marks are written in ASCII letters and the classic form: "
     "--vinculum and --apostrophus go with neither --unicode nor --concise\n" + TRY, 2),
    (["--apostrophus", "--concise=1", "4"], None, "", "roman: the marks are written in ASCII letters and the classic "
     "form: --vinculum and --apostrophus go with neither --unicode nor --concise\n" + TRY, 2),
    (["--zero", "0", "N", "n", "+0", "14"], None, "N\n0\n0\nN\nXIV\n", "", 0),
    (["--zero", "-l", "0"], None, "n\n", "", 0),
    (["--zero", "--", "-1"], None, "-1\n", "roman: '-1': no Roman numeral below 1\n", 1),
    (["N"], None, "N\n", "roman: 'N': not a number or a Roman numeral\n", 1),
    (["--zero", "NN"], None, "NN\n", "roman: 'NN': not a number or a Roman numeral\n", 1),
    (["-t", "--vinculum"], "X", "", "roman: --text writes values, not numerals: --vinculum does not go with it\n" + TRY,
     2),
    (["-t", "--zero"], "X", "", "roman: --text writes values, not numerals: --zero does not go with it\n" + TRY, 2),
    (["--zer", "0"], None, "", "roman: option '--zer' is ambiguous; possibilities: '--zero-terminated' '--zero'\n"
     + TRY, 2),
    # --sort: numbers by value, numerals where their context makes them one,
    # before letters; the bytes where all else is equal. Checked by hand.
    (["--sort"], "Xenosaga Episode III\nXenosaga Episode I\nXenosaga Episode II\n",
     "Xenosaga Episode I\nXenosaga Episode II\nXenosaga Episode III\n", "", 0),
    (["--sort"], "Rocky Balboa\nRocky V\nRocky IV\nRocky\nRocky II\n",
     "Rocky\nRocky II\nRocky IV\nRocky V\nRocky Balboa\n", "", 0),
    (["--sort"], "Part II\nPart 10\nPart 2\nPart 1\nClub MIX\nClub 2000\nVitamin E\nVitamin C\n",
     "Club 2000\nClub MIX\nPart 1\nPart 2\nPart II\nPart 10\nVitamin C\nVitamin E\n", "", 0),
    (["--sort"], "file Ⅻ\nfile 11\nfile Ⅸ\nfile 007\n\nfile 7", U("\nfile 007\nfile 7\nfile Ⅸ\nfile 11\nfile Ⅻ\n"),
     "", 0),  # a last line without its line feed gets one
    (["--sort", "-r"], "b\na 2\na 10\n", "b\na 10\na 2\n", "", 0),
    (["--sort", "--unique"], "b\nB\nb\na\n", "B\na\nb\n", "", 0),
    (["--sort", "--unique", "-f"], "b\nB\nA\na\n", "A\nb\n", "", 0),  # the first of each, in input order
    (["--sort", "-f"], "b\nB\nA\na\nC\n", "A\na\nB\nb\nC\n", "", 0),
    (["--sort", "-z"], "b 10\0b 9\0a\nz\0", "a\nz\0b 9\0b 10\0", "", 0),
    (["--sort"], "", "", "", 0),
    (["--sort", "no such file", "-"], "b\na\n", "a\nb\n", "roman: no such file: No such file or directory\n", 1),
    (["--key"], "Part 2\nPart II\n", "Part \x02112\x01Part 2\tPart 2\nPart \x02112\x01Part II\tPart II\n", "", 0),
    (["--key", "-z"], "a\tb\0", "a\x03\x19b\x01a\x03\x19b\ta\tb\0", "", 0),
    (["--sort", "-l"], "", "", "roman: --sort does not go with --lower\n" + TRY, 2),
    (["--key", "--unique"], "", "", "roman: only --sort orders lines: --unique does not go without it\n" + TRY, 2),
    (["-r", "12"], None, "", "roman: only --sort orders lines: --reverse does not go without it\n" + TRY, 2),
    (["-t", "-f"], "", "", "roman: only --sort and --key compare lines: --ignore-case does not go without them\n"
     + TRY, 2),
    (["--sort", "--text"], "", "", "roman: --text does not go with --sort\n" + TRY, 2),
]

# Input through a pipe in pieces written apart: a value or a word cut
# between two writes is taken whole. (arguments, pieces, standard output)
PIECES = [
    (["-t"], [b"MCM", b"XCIV\n"], b"1994\n"),
    (["-t"], [b"Chapter X", b"IV, Louis XI", b"V"], b"Chapter 14, Louis 14"),
    (["-t"], [b"\xe2\x85", b"\xab o'clock"], "12 o'clock".encode()),  # Ⅻ cut in its UTF-8
    (["-t"], [b"Louis", b" XIV\nMI", b"X\n"], b"Louis 14\nMIX\n"),
    (["--text=all"], [b"Club MI", b"X\n"], b"Club 1009\n"),
    ([], [b"12", b"34\n", b"MM", b"XXVI"], b"MCCXXXIV\n2026\n"),
]

# Checked by hand.
HAND_TABLE = {1: "I", 2: "II", 4: "IV", 9: "IX", 14: "XIV", 40: "XL", 90: "XC", 400: "CD",
              900: "CM", 1994: "MCMXCIV", 2026: "MMXXVI", 3888: "MMMDCCCLXXXVIII",
              3999: "MMMCMXCIX", 4000: "MMMM", 5555: "MMMMMDLV"}


def run(arguments, stdin, locale="C"):
    result = subprocess.run([program, *arguments], env=dict(os.environ, LC_ALL=locale),
                            input=stdin.encode("utf-8", "surrogateescape") if stdin is not None else None,
                            stdin=None if stdin is not None else subprocess.DEVNULL,
                            capture_output=True, timeout=60)
    return result.stdout.decode("latin-1"), result.stderr.decode("latin-1"), result.returncode


failures = []
passed = 0
for arguments, stdin, stdout, stderr, status in CASES:
    got = run(arguments, stdin)
    if stdout is None:  # --help: just a usage text
        ok = got[0].startswith("Usage: roman [OPTION]... [VALUE]...\n") and got[1:] == (stderr, status)
    else:
        ok = got == (stdout, stderr, status)
    if ok:
        passed += 1
    else:
        shown = [a[:40] for a in arguments]
        failures.append(f"roman {shown} < {stdin!r:.40}: got {got!r:.300}, "
                        f"expected {(stdout, stderr, status)!r:.300}")

for arguments, pieces, stdout in PIECES:
    child = subprocess.Popen([program, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C"))
    for piece in pieces:
        child.stdin.write(piece)
        child.stdin.flush()
        time.sleep(0.2)  # so that the program reads each piece apart
    got, errors = child.communicate(timeout=60)
    if (got, errors, child.returncode) == (stdout, b"", 0):
        passed += 1
    else:
        failures.append(f"roman {arguments} in pieces {pieces!r}: got {got!r:.200}, {errors!r:.200}, "
                        f"status {child.returncode}")

# The round trip through standard input.
values = list(range(1, 4000)) + list(range(4000, 1_000_001, 9973)) + [1_000_000]
for flags, case in (([], str.upper), (["--lower"], str.lower)):
    numbers = "".join(f"{v}\n" for v in values)
    numerals, errors, status = run(flags, numbers)
    written = numerals.splitlines()
    back, errors_back, status_back = run([], numerals)
    ok = (status, errors, status_back, errors_back) == (0, "", 0, "") and len(written) == len(values)
    ok = ok and back == numbers
    ok = ok and all(written[v - 1] == case(n) for v, n in HAND_TABLE.items() if v < 4000)
    ok = ok and all(w == case(w) for w in written)
    ok = ok and written[values.index(4000)] == case("MMMM")
    if ok:
        passed += 1
    else:
        failures.append(f"round trip {flags}: status {status}/{status_back}, "
                        f"errors {errors[:200]!r} {errors_back[:200]!r}")
# Numbers and numerals in bulk, as tests/make_values.py writes them, each
# line against the schoolbook's numeral (tests/numerals.py), and across the
# blocks that roman reads.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from numerals import numeral  # noqa: E402

bulk = [(n * 7919) % 3999 + 1 for n in range(60_000)]
for kind, lines, expected in (("numbers", [str(v) for v in bulk], [numeral(v) for v in bulk]),
                              ("numerals", [numeral(v) for v in bulk], [str(v) for v in bulk])):
    got = run([], "".join(f"{line}\n" for line in lines))
    if got == ("".join(f"{e}\n" for e in expected), "", 0):
        passed += 1
    else:
        failures.append(f"bulk {kind}: status {got[2]}, errors {got[1][:200]!r}")

# The marks written and read back through standard input, over their
# ranges.
for flags, last in ((["--vinculum"], 3_999_999), (["--vinculum=ascii"], 3_999_999), (["--apostrophus"], 399_999)):
    values = list(range(1, 10_000, 7)) + list(range(10_000, last + 1, 9973)) + [last]
    numbers = "".join(f"{v}\n" for v in values)
    numerals, errors, status = run(flags, numbers)
    back, errors_back, status_back = run(flags, numerals.encode("latin-1").decode())
    if (status, errors, status_back, errors_back, back) == (0, "", 0, "", numbers):
        passed += 1
    else:
        failures.append(f"round trip {flags}: status {status}/{status_back}, "
                        f"errors {errors[:200]!r} {errors_back[:200]!r}")
# Where the locale's character set is UTF-8, messages show valid characters
# as they are, 40 of them at most, each whole; control characters (C1 ones
# too, U+0080 to U+009F), invalid bytes and lone surrogates (ED A0 80) stay
# \xHH. (arguments, standard error)
UTF8_CASES = [
    (["café\x1b", "\udcff"], "roman: 'café\\x1b': not a number or a Roman numeral\n"
                              "roman: '\\xff': not a number or a Roman numeral\n"),
    (["a\u0085b\u009f"], "roman: 'a\\xc2\\x85b\\xc2\\x9f': not a number or a Roman numeral\n"),
    (["\udced\udca0\udc80X"], "roman: '\\xed\\xa0\\x80X': not a number or a Roman numeral\n"),
    (["é" * 41], f"roman: '{'é' * 40}'...: not a number or a Roman numeral\n"),
    (["a" * 39 + "ⅫⅫ"], f"roman: '{'a' * 39}Ⅻ'...: not a number or a Roman numeral\n"),
]
for arguments, stderr in UTF8_CASES:
    if skip_utf8_locale:
        print(f"skipped: messages in a UTF-8 locale: {arguments!r:.40}")
        continue
    got = run(arguments, None, "C.UTF-8")[1]
    if got == U(stderr):
        passed += 1
    else:
        failures.append(f"messages in a UTF-8 locale: {arguments!r:.60}: got {got!r:.300}")
hand = run([str(v) for v in HAND_TABLE], None)
if hand == ("".join(n + "\n" for n in HAND_TABLE.values()), "", 0):
    passed += 1
else:
    failures.append(f"the table checked by hand: got {hand!r:.300}")

for failure in failures:
    print(failure)
print(f"{passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
