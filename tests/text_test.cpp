// roman::text_numerals: which words of running text are numerals, on tables
// of sentences checked by hand; windows of a text against the whole; and
// precision and recall on the labelled corpora of tests/data.
#include <romtol/text.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The text with each numeral found replaced by its value.
std::string replaced(std::string_view text, const roman::text_reading &how = {})
{
    std::string out;
    std::size_t at = 0;
    // The appends rely on numerals in ascending order that do not overlap, since n.position - at
    // is unsigned and would wrap otherwise. In "Act V: Louis XIV" the gaps copied are bytes 0 to 3
    // and 5 to 12.
    for (const roman::text_numeral n : roman::text_numerals(text, how)) {
        out.append(text.substr(at, n.position - at));
        out += std::to_string(n.value);
        at = n.position + n.size;
    }
    out.append(text.substr(at));
    return out;
}

struct text_case {
    const char *text;
    const char *expected;
};

void check_table(const std::vector<text_case> &table, const roman::text_reading &how = {})
{
    for (const text_case &c : table)
        EXPECT_EQ(replaced(c.text, how), c.expected) << "text: " << c.text;
}

TEST(TextNumerals, AfterNames)
{
    check_table({
        {"Louis XIV met Club MIX in MDCCLXXVI.", "Louis 14 met Club MIX in 1776."},
        {"Henry VIII and King Charles III", "Henry 8 and King Charles 3"},
        {"Pope Pius XII, Pope John Paul II", "Pope Pius 12, Pope John Paul 2"},
        {"Thurston Howell III and John D. Rockefeller IV", "Thurston Howell 3 and John D. Rockefeller 4"},
        {"Queen Margrethe II of Denmark", "Queen Margrethe 2 of Denmark"},  // a title, a name not listed
        {"Henry V, Charles X and Queen Elizabeth I", "Henry 5, Charles 10 and Queen Elizabeth 1"},
        {"Charles I of England; Henry I (1068-1135); Henry I's son", "Charles 1 of England; Henry 1 (1068-1135); Henry 1's son"},
        {"Tell John I said hello. John I'm sure", "Tell John I said hello. John I'm sure"},  // the pronoun
        {"Malcolm X spoke", "Malcolm X spoke"},
        {"Washington DC, John MIX, Paul CD", "Washington DC, John MIX, Paul CD"},  // words, not regnal numbers
        {"John Smith MD", "John Smith MD"},
        {"Martin Luther King III, Henry Ford II", "Martin Luther King 3, Henry Ford 2"},  // surnames
        {"King XIV", "King XIV"},  // a title, no name
        {"Louis\nXIV", "Louis\n14"},  // over a line feed
        {"Louis\n\nXIV rules", "Louis\n\nXIV rules"},  // not over a blank line
    });
}

// The word before decides, and not equally strongly: CD is 400 after Chapter but stays after
// class, and C, D and L stay as labels where I, V and X are replaced. A full stop belongs to the
// abbreviation in "Vol. III" but ends the sentence in "act. IV".
TEST(TextNumerals, AfterAnnouncingWordsAndSeries)
{
    check_table({
        {"Chapter XIV, chapter ix, CHAPTER XXI, Act V, Scene II", "Chapter 14, chapter 9, CHAPTER 21, Act 5, Scene 2"},
        {"World War I and World War II", "World War 1 and World War 2"},
        {"Part X, Vol. III, Art. IV", "Part 10, Vol. 3, Art. 4"},
        {"the last act. IV fluids; see the book. XIV", "the last act. IV fluids; see the book. XIV"},  // sentences' ends
        {"Appendix C, Part D, Schedule B, Part L", "Appendix C, Part D, Schedule B, Part L"},  // labels
        {"Appendix I, Part V, Schedule X", "Appendix 1, Part 5, Schedule 10"},
        {"Super Bowl LVII, Super Bowl XL, Final Fantasy VII, Rocky IV", "Super Bowl 57, Super Bowl 40, Final Fantasy 7, Rocky 4"},
        {"class CD, type MIX", "class CD, type MIX"},  // weak announcing words leave common ones
        {"Chapter CD", "Chapter 400"},
        {"Phase I/II trials", "Phase 1/2 trials"},
        {"WW II, Dynasty XVIII, the Apple II", "WW 2, Dynasty 18, the Apple 2"},
        {"in part I think; Mark I said; the Mark I, a tank", "in part I think; Mark I said; the Mark 1, a tank"},
    });
}

// Context differs by direction: a single line feed does not part Louis from XIV in AfterNames, but
// here it does part XIV from century. WindowsDecideAsTheWhole leans on this when it ends its
// windows at a line's end.
TEST(TextNumerals, BeforeFollowingWords)
{
    check_table({
        {"the XIV century, XXX Corps, the XVIII Airborne Corps", "the 14 century, 30 Corps, the 18 Airborne Corps"},
        {"the XVIII Dynasty, the XXX Olympiad, I Corps", "the 18 Dynasty, the 30 Olympiad, 1 Corps"},
        {"the XXII Winter Olympics", "the 22 Winter Olympics"},
        {"the XIX-XX centuries, the XIX and XX centuries", "the 19-20 centuries, the 19 and 20 centuries"},
        {"the XIV\ncentury", "the XIV\ncentury"},  // the context after ends with the line
    });
}

TEST(TextNumerals, Headings)
{
    check_table({
        {"XIV. The Return\nIV - Results\nIX) End\nXX\n  II: Method", "14. The Return\n4 - Results\n9) End\n20\n  2: Method"},
        {"I. Introduction\nI. M. Pei designed it.", "1. Introduction\nI. M. Pei designed it."},
        {"CD - compact disc\nMIX. Done", "CD - compact disc\nMIX. Done"},
        {"see XIV. The end", "see XIV. The end"},  // not at a line's start
    });
    // The same bytes give 14 in the table above. A text cannot show by itself whether it begins a
    // line or was cut from the middle of one, so the caller has to say.
    EXPECT_EQ(replaced("XIV. The Return", {.at_line_start = false}), "XIV. The Return");
}

TEST(TextNumerals, Years)
{
    check_table({
        {"in MDCCLXXVI, MCMXCIV and MMXXIV", "in 1776, 1994 and 2024"},
        {"MMIX and MCM", "MMIX and MCM"},  // short ones need a context
        {"Copyright MMIX, \u00A9 MM, (c) MMX, anno MDCCC", "Copyright 2009, \u00A9 2000, (c) 2010, anno 1800"},
        {"June MMIX, 4 July MDCCLXXVI, MCM AD, A.D. MCM", "June 2009, 4 July 1776, 1900 AD, A.D. 1900"},
        {"MMMM and MMMCMXCIX", "MMMM and MMMCMXCIX"},  // no years
    });
}

TEST(TextNumerals, LowerCase)
{
    check_table({
        {"p. xiv, pp. iv-vii, vol. iii, ch. ix, page xi", "p. 14, pp. 4-7, vol. 3, ch. 9, page 11"},
        {"mix it, did it, i think, vi is an editor", "mix it, did it, i think, vi is an editor"},
        {"p. l, p. c", "p. l, p. c"},  // letters other than i, v, x alone never
    });
}

TEST(TextNumerals, IdentifiersAndWordsStay)
{
    check_table({
        {"MI5 CD4 file_IV.txt DC10 X11 XIVth 2MM", "MI5 CD4 file_IV.txt DC10 X11 XIVth 2MM"},
        {"LI\u00C8GE CL\u00C9MENT C\u216F", "LI\u00C8GE CL\u00C9MENT C\u216F"},  // letters beyond ASCII; mixed scripts
        {"Chapter -MM, Chapter $CC, Chapter CC=gcc, Chapter X(7), Chapter IV.txt, Chapter DC-10",
         "Chapter -MM, Chapter $CC, Chapter CC=gcc, Chapter X(7), Chapter IV.txt, Chapter DC-10"},
        {"an IV drip, DC Comics, Club MIX, an XL shirt, the CLI", "an IV drip, DC Comics, Club MIX, an XL shirt, the CLI"},
        {"I think I will. X marks. L, C, D and M.", "I think I will. X marks. L, C, D and M."},
        {"IIII, IIX, Mix, XiV", "IIII, IIX, Mix, XiV"},  // not canonical, not in one case
    });
}

// In UTF-8 these marks consist of bytes from 0x80 up, just like the accented letters that
// IdentifiersAndWordsStay keeps inside a word. The two tests together demand that the character be
// told apart, not merely the byte range.
TEST(TextNumerals, PunctuationBeyondAsciiEndsWords)
{
    check_table({
        {"Louis XIV\u2019s court", "Louis 14\u2019s court"},                  // ’
        {"\u201CChapter XIV\u201D", "\u201CChapter 14\u201D"},               // “ ”
        {"Chapter XIV\u2014the last", "Chapter 14\u2014the last"},           // —
        {"Chapter\u00A0XIV", "Chapter\u00A014"},                             // no-break space
        {"Chapters XII\u2013XIV", "Chapters 12\u201314"},                     // –
    });
}

// One character can be a whole numeral or a part of one: U+216B alone is 12, and the run of five
// adds up as 1000 + 1000 + 10 + 10 + 6 = 2026.
TEST(TextNumerals, NumberForms)
{
    check_table({
        {"\u216B o'clock, \u216F\u216F\u2169\u2169\u2165, \u217B", "12 o'clock, 2026, 12"},  // Ⅻ ⅯⅯⅩⅩⅥ ⅻ
        {"\u2160 alone", "1 alone"},
        {"\u216B\u216B", "\u216B\u216B"},  // ⅫⅫ: not canonical
    });
}

TEST(TextNumerals, EveryCanonicalNumeralInCapitals)
{
    // This rule drops the need for context but not for a whole word: MIX becomes 1009, while CD4
    // and XIVth stay. V stays because its one letter is below the floor of 2.
    const roman::text_reading every{.rule = roman::text_rule::every, .min_letters = 2};
    check_table({
        {"Club MIX, an IV drip, I saw V", "Club 1009, an 4 drip, I saw V"},
        {"MI5 CD4 XIVth file_IV LI\u00C8GE C\u216F", "MI5 CD4 XIVth file_IV LI\u00C8GE C\u216F"},
        {"xiv IIII \u217B \u216B", "xiv IIII \u217B 12"},
        {"\u2188 \u2182 \u216B", "100000 10000 12"},
    }, every);
    // The floor goes by the letters a numeral takes in ASCII, not by characters: U+2188 is 100000,
    // a run of 100 M, and just reaches 100; U+2182 is 10000, ten M, and U+216B is XII, three
    // letters.
    EXPECT_EQ(replaced("\u2188 \u2182 \u216B", {.rule = roman::text_rule::every, .min_letters = 100}), "100000 \u2182 \u216B");
    EXPECT_EQ(replaced("I V XIV", {.rule = roman::text_rule::every, .min_letters = 1}), "1 5 14");
}

TEST(TextNumerals, MinLettersRaisesTheFloor)
{
    EXPECT_EQ(replaced("Henry V and Louis XIV", {.min_letters = 2}), "Henry V and Louis 14");
    EXPECT_EQ(replaced("Louis XIV in MDCCLXXVI", {.min_letters = 4}), "Louis XIV in 1776");
}

TEST(TextNumerals, PositionsAndValues)
{
    const std::string_view text = "Act V: Louis XIV";
    std::vector<roman::text_numeral> found;
    for (const roman::text_numeral n : roman::text_numerals(text))
        found.push_back(n);
    const std::vector<roman::text_numeral> expected = {{4, 1, 5}, {13, 3, 14}};
    EXPECT_EQ(found, expected);
    // A numeral has to start at from or later, but the text before from still serves as context: V
    // starts at byte 4, so 5 is past it, while 4 finds it thanks to the word Act.
    EXPECT_EQ(replaced("Act V", {.from = 5}), "Act V");
    EXPECT_EQ(replaced("Act V", {.from = 4}), "Act 5");
}

TEST(TextNumerals, TakesContiguousRanges)
{
    const std::string text = "Louis XIV";
    const std::vector<char> bytes(text.begin(), text.end());
    EXPECT_EQ(std::ranges::distance(roman::text_numerals(text)), 1);
    EXPECT_EQ(std::ranges::distance(roman::text_numerals(bytes)), 1);
    EXPECT_EQ(std::ranges::distance(roman::text_numerals("")), 0);
}

constexpr std::size_t numerals_in(std::string_view text)
{
    std::size_t count = 0;
    for (const roman::text_numeral n : roman::text_numerals(text))
        count += n.value > 0;
    return count;
}
// The build fails here if the search can no longer run at compile time. The two numerals are XIV
// and MDCCLXXVI; MIX after Club does not count.
static_assert(numerals_in("Louis XIV met Club MIX in MDCCLXXVI.") == 2);

// A labelled corpus: each line with its numerals in braces.
struct labelled_line {
    std::string text;
    std::vector<std::size_t> numerals; // where the braced words start in text
};

std::vector<labelled_line> read_corpus(const std::string &name)
{
    // ROMTOL_TEST_DATA has to be defined by the build as the data directory. If the file cannot be
    // opened, the test is marked as failed but goes on with an empty corpus.
    std::ifstream in(std::string(ROMTOL_TEST_DATA) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<labelled_line> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#"))
            continue;
        labelled_line l;
        // Braces are dropped during the copy, so the size reached at { is the word's offset in the
        // text without braces: "Louis {XIV} met" becomes "Louis XIV met" with the offset 6. A
        // corpus text can therefore not contain a brace of its own.
        for (const char c : line) {
            if (c == '{')
                l.numerals.push_back(l.text.size());
            else if (c != '}')
                l.text += c;
        }
        lines.push_back(l);
    }
    return lines;
}

// Bytes from 0x80 up are parts of UTF-8 characters; counting them keeps a word with an accented
// letter in one piece. The cast matters where char is signed, since such a byte would be negative
// and fail b >= 0x80.
bool is_word_byte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b >= 0x80;
}

// The words that count: canonical numerals in ASCII capitals, of two
// letters or more, standing alone.
std::vector<std::size_t> numeral_shaped_words(std::string_view text)
{
    std::vector<std::size_t> words;
    for (std::size_t i = 0; i < text.size();) {
        if (!is_word_byte(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool capitals = true;
        // The right side of &= is evaluated even when capitals is already false, and end++ sits
        // there. With a short-circuiting && end would stop moving after the first other letter and
        // the loop would not finish.
        while (end < text.size() && is_word_byte(text[end]))
            capitals &= std::string_view("IVXLCDM").find(text[end++]) != std::string_view::npos;
        unsigned value = 0;
        const auto r = roman::from_chars(text.data() + i, text.data() + end, value, roman::form::strict);
        if (capitals && end - i >= 2 && r.ec == std::errc{} && r.ptr == text.data() + end)
            words.push_back(i);
        i = end;
    }
    return words;
}

struct scores {
    unsigned right = 0, wrong = 0, missed = 0;
    // With nothing replaced the quotient would be 0/0, so 1 stands for no mistake made; recall()
    // does the same when nothing is labelled. The conversion to double makes 49 right and 1 wrong
    // 0.98 instead of the 0 of integer division.
    double precision() const { return right + wrong == 0 ? 1 : double(right) / (right + wrong); }
    double recall() const { return right + missed == 0 ? 1 : double(right) / (right + missed); }
};

// Words are matched by their start, and only those from numeral_shaped_words() are judged: a
// single letter or a numeral in small letters changes no count, whether it was found or labelled.
scores score(const std::vector<labelled_line> &corpus, const roman::text_reading &how = {}, bool show = true)
{
    scores s;
    for (const labelled_line &line : corpus) {
        std::vector<std::size_t> taken;
        for (const roman::text_numeral n : roman::text_numerals(line.text, how))
            taken.push_back(n.position);
        for (const std::size_t word : numeral_shaped_words(line.text)) {
            const bool wanted = std::ranges::find(line.numerals, word) != line.numerals.end();
            const bool found = std::ranges::find(taken, word) != taken.end();
            s.right += wanted && found;
            s.wrong += !wanted && found;
            s.missed += wanted && !found;
            if (show && wanted != found)
                std::cout << (found ? "replaced: " : "missed: ") << line.text << '\n';
        }
    }
    return s;
}

TEST(TextCorpus, PrecisionAndRecall)
{
    const std::vector<labelled_line> corpus = read_corpus("text_corpus.txt");
    // With an empty corpus precision and recall would both be 1 and pass the thresholds below, so
    // the number of lines is checked as well.
    EXPECT_GE(corpus.size(), 150u);
    const scores s = score(corpus);
    std::cout << "corpus: " << s.right << " right, " << s.wrong << " wrong, " << s.missed << " missed: precision "
              << s.precision() << ", recall " << s.recall() << '\n';
    EXPECT_GE(s.precision(), 0.98);
    EXPECT_GE(s.recall(), 0.95);
    // Every numeral in capitals, as --text=all takes them, for comparison.
    const scores every = score(corpus, {.rule = roman::text_rule::every, .min_letters = 2}, false);
    std::cout << "every numeral: precision " << every.precision() << ", recall " << every.recall() << '\n';
    // The floor of 2 letters matches numeral_shaped_words(), so this rule has to find every
    // labelled word that is scored. With no miss the quotient is a number divided by itself,
    // exactly 1.0, which makes the comparison of doubles sound.
    EXPECT_EQ(every.recall(), 1.0);
}

TEST(TextCorpus, HeldOut)
{
    const scores s = score(read_corpus("text_corpus_heldout.txt"));
    std::cout << "held out: " << s.right << " right, " << s.wrong << " wrong, " << s.missed
              << " missed: precision " << s.precision() << ", recall " << s.recall() << '\n';
    EXPECT_GE(s.precision(), 0.95);
    EXPECT_GE(s.recall(), 0.90);
}

TEST(TextCorpus, TechnicalProseStays)
{
    // Labels play no part here: the line has to come back byte for byte, which also covers the
    // single and small letters that score() passes over.
    for (const labelled_line &line : read_corpus("text_technical.txt"))
        EXPECT_EQ(replaced(line.text), line.text);
}

// A text read in windows, each with text_context_bytes of what came
// before, from a separator on: the same numerals as in the whole text.
TEST(TextCorpus, WindowsDecideAsTheWhole)
{
    std::string whole;
    for (const char *name : {"text_corpus.txt", "text_corpus_heldout.txt"})
        for (const labelled_line &line : read_corpus(name))
            whole += line.text + '\n';
    std::vector<roman::text_numeral> expected;
    for (const roman::text_numeral n : roman::text_numerals(whole))
        expected.push_back(n);
    for (std::size_t step : {300u, 1000u, 4096u}) {
        std::vector<roman::text_numeral> found;
        std::size_t from = 0;
        while (from < whole.size()) {
            std::size_t cut = std::min(whole.size(), from + step);
            // Moving cut on to a blank or line feed keeps a word from being divided between two
            // windows. A window's own stretch, from up to cut, can therefore be longer than step.
            while (cut < whole.size() && whole[cut] != ' ' && whole[cut] != '\n')
                ++cut;
            // The next window must see far enough ahead: to the line's end.
            std::size_t end = whole.find('\n', cut);
            end = end == std::string::npos ? whole.size() : end + 1;
            std::size_t start = from > roman::text_context_bytes ? from - roman::text_context_bytes : 0;
            // Going back a fixed number of bytes can land inside a word, whose tail could look
            // like a word of its own. start moves past that tail, but not beyond from.
            while (start > 0 && start < from && is_word_byte(whole[start - 1]))
                ++start;
            const std::string_view window = std::string_view(whole).substr(start, end - start);
            // from is counted within the window: with start 700 and from 1000 it is 300.
            // at_line_start passes on what the window cannot show, namely whether byte 699 was a
            // line feed.
            const roman::text_reading how{.from = from - start, .at_line_start = start == 0 || whole[start - 1] == '\n'};
            for (roman::text_numeral n : roman::text_numerals(window, how)) {
                // Numerals from cut on were in view only as context and belong to the next window,
                // which starts at cut; taking them here would list them twice. They come in
                // ascending order, so the first one ends the loop.
                if (start + n.position >= cut)
                    break;
                n.position += start;
                found.push_back(n);
            }
            from = cut;
        }
        EXPECT_EQ(found, expected) << "windows of " << step;
    }
}

} // namespace
