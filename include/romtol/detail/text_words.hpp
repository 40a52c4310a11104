// The words that tell a numeral in running text from a word of the same
// letters: names that a regnal number follows, titles, the words that
// announce a number (Chapter, Act), the names of series (Super Bowl), the
// words that follow one (century, Corps), months, and the everyday words
// and abbreviations that are spelled as numerals (MIX, CD). In lower case;
// all of them in one table, sorted at compile time, where one search tells
// which lists a word is in.
#ifndef ROMTOL_DETAIL_TEXT_WORDS_HPP
#define ROMTOL_DETAIL_TEXT_WORDS_HPP

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace roman::detail::text {

template <class... Words>
consteval auto make_word_list(Words... spelled)
{
    return std::array<std::string_view, sizeof...(Words)>{std::string_view(spelled)...};
}

// Given names that kings, queens, popes and emperors have borne, and the
// commonest English ones, which a generational suffix follows (Thurston
// Howell III).
inline constexpr auto given_names = make_word_list(
    // Regnal names of Europe, the popes, Byzantium, the Near East.
    "abdul", "abdulaziz", "abdulhamid", "abdullah", "adolf", "adolphus", "adrian", "afonso", "agrippa", "ahmed",
    "albert", "alexander", "alexios", "alexis", "alfonso", "alfred", "amadeus", "amalric", "amenhotep",
    "anastasius", "andrew", "andronikos", "anne", "antiochus", "artaxerxes", "ashurnasirpal", "augustus",
    "baldwin", "basil", "baudouin", "bayezid", "benedict", "bohemond", "boleslaw", "boniface", "boris",
    "callixtus", "calixtus", "cambyses", "canute", "carl", "carlos", "carol", "casimir", "catherine",
    "celestine", "charles", "christian", "christina", "christopher", "clement", "cleopatra", "clovis", "cnut",
    "conrad", "constantine", "cosimo", "cyrus", "dagobert", "damasus", "darius", "david", "demetrius", "dmitri",
    "duncan", "edgar", "edmund", "edward", "elizabeth", "emanuele", "emmanuel", "enrique", "eric", "erik",
    "ernest", "ernst", "ethelred", "eugene", "eugenius", "farouk", "faisal", "felipe", "felix", "ferdinand",
    "fernando", "feodor", "fyodor", "formosus", "francesco", "francis", "francois", "franz", "frederick",
    "frederik", "friedrich", "fuad", "gelasius", "george", "gregory", "gustaf", "gustav", "gustavus", "haakon",
    "hadrian", "harald", "harold", "hassan", "heinrich", "henri", "henry", "heraclius", "herod", "honorius",
    "hugh", "humbert", "hussein", "innocent", "isaac", "isabel", "isabella", "ivan", "jaime", "james", "jan",
    "joao", "john", "joseph", "josef", "juan", "julius", "justin", "justinian", "kamehameha", "karl",
    "kenneth", "konrad", "ladislaus", "leo", "leopold", "lothair", "lothar", "louis", "lucius", "ludwig",
    "magnus", "mahmud", "malcolm", "manuel", "margaret", "margrethe", "maria", "marinus", "martin", "mary",
    "matthias", "maximilian", "mehmed", "mehmet", "menelik", "michael", "mihai", "mithridates", "mohammed",
    "muhammad", "murad", "mustafa", "napoleon", "nebuchadnezzar", "nectanebo", "nicholas", "olaf", "olav",
    "osman", "otto", "ottokar", "paschal", "paul", "pedro", "pelagius", "pepin", "peter", "philip", "philippe",
    "pileser", "pius", "psamtik", "ptolemy", "rainier", "rama", "rameses", "ramesses", "ramses", "raymond",
    "richard", "robert", "roger", "romanos", "rudolf", "rudolph", "sancho", "sargon", "sebastian", "selim",
    "senusret", "sergius", "sesostris", "seti", "shalmaneser", "sigismund", "sigurd", "silvester", "simeon",
    "sixtus", "stanislaus", "stanislaw", "stephen", "suleiman", "sylvester", "tewodros", "theodore",
    "theodosius", "thutmose", "tigranes", "umberto", "urban", "valdemar", "vasili", "vasily", "victor",
    "victoria", "vittorio", "vladislaus", "wenceslaus", "wilhelm", "willem", "william", "xerxes", "zog",
    // Common English given names.
    "aaron", "adam", "alan", "alice", "amy", "angela", "ann", "anna", "anthony", "arthur", "austin", "barbara",
    "benjamin", "betty", "beverly", "billy", "bobby", "brandon", "brian", "bruce", "bryan", "carolyn",
    "cornelius", "cynthia", "daniel", "davis", "deborah", "dennis", "diana", "donald", "donna", "dorothy",
    "douglas", "dylan", "elijah", "emily", "emma", "ethan", "evelyn", "frances", "frank", "gabriel", "gary",
    "gerald", "gloria", "grace", "hamilton", "hank", "hannah", "harvey", "helen", "jack", "jacob", "jane",
    "janet", "jason", "jean", "jeffrey", "jennifer", "jeremy", "jerry", "jesse", "jessica", "joan", "joe",
    "johnny", "jonathan", "jordan", "joshua", "joyce", "judith", "julia", "julie", "karen", "katherine",
    "kathleen", "keith", "kelly", "ken", "kevin", "kyle", "larry", "laura", "lawrence", "linda", "lisa",
    "logan", "marilyn", "mark", "martha", "matthew", "megan", "melissa", "nancy", "nathan", "nicole", "noah",
    "olivia", "pamela", "patricia", "patrick", "rachel", "ralph", "randy", "rebecca", "ronald", "rose", "roy",
    "russell", "ruth", "ryan", "samuel", "sandra", "sarah", "scott", "sean", "sharon", "shirley", "sophia",
    "steven", "susan", "teresa", "terry", "thomas", "thurston", "timothy", "tyler", "vincent", "walter",
    "wayne", "winthrop", "zachary");

// Titles before a name and its number (Pope Pius XII, Queen Margrethe II).
inline constexpr auto titles = make_word_list(
    "antipope", "archduchess", "archduke", "baron", "baroness", "caliph", "count", "countess", "czar", "doge",
    "duchess", "duke", "earl", "elector", "emir", "emperor", "empress", "kaiser", "khan", "king", "landgrave",
    "maharaja", "margrave", "marquess", "marquis", "negus", "patriarch", "pharaoh", "pope", "prince",
    "princess", "queen", "raja", "rajah", "saint", "shah", "shogun", "st", "sultan", "tsar", "tsarina", "tzar",
    "viscount");

// Words after which a number follows, in any case: a numeral there is one,
// and a single letter but I, V and X is a label (Appendix C).
inline constexpr auto announcing_words = make_word_list(
    "act", "acts", "amendment", "annex", "app", "appendix", "art", "article", "articles", "book", "books",
    "canto", "cantos", "cap", "category", "ch", "chap", "chapter", "chapters", "class", "clause", "count",
    "division", "dynasty", "ep", "episode", "episodes", "epistle", "exhibit", "fig", "figure", "form", "grade", "hymn",
    "lecture", "legio", "lesson", "level", "liber", "mk", "movement", "ode", "olympiad", "para", "paragraph",
    "part", "parts", "phase", "phases", "plate", "plates", "problem", "psalm", "psalms", "pt", "round", "rule",
    "schedule", "scene", "scenes", "sec", "section", "sections", "series", "sonnet", "stage", "standard",
    "stanza", "table", "tier", "title", "titles", "tome", "type", "vol", "vols", "volume", "volumes", "ww");

// Names of series, capitalised, after which the numeral counts the
// instalment: games, films, spacecraft, councils, models.
inline constexpr auto series_words = make_word_list(
    "academy", "alert", "apollo", "apple", "athlon", "atlas", "auto", "battlefield", "bowl", "castlevania",
    "civilization", "commander", "contra", "creed", "descent", "diablo", "doom", "empires", "fantasy",
    "fighter", "frozen", "gaiden", "gate", "gemini", "ghostbusters", "gladiator", "godfather", "gradius",
    "halloween", "hearts", "heretic", "hexen", "highlander", "jaws", "kings", "kombat", "lateran", "lineage",
    "magic", "mariner", "mark", "medieval", "myst", "nicaea", "ops", "orion", "pentium", "phantom", "phenom",
    "pioneer", "poltergeist", "psycho", "quake", "quest", "rambo", "ranger", "rocky", "saturn", "scrolls",
    "shenmue", "siege", "solid", "souls", "starcraft", "suikoden", "superman", "terminator", "thief", "titan",
    "trek", "ultima", "universalis", "unreal", "vatican", "voyager", "warcraft", "wizardry", "wolfenstein",
    "wrestlemania", "zelda", "zork");

// Words before which a numeral counts (the XIV century, XXX Corps).
inline constexpr auto following_words = make_word_list(
    "airborne", "amendment", "armored", "armoured", "army", "bomber", "cavalry", "centuries", "century",
    "congress", "corps", "dynasties", "dynasty", "legion", "olympiad", "olympic", "olympics", "panzer",
    "plenum", "troop", "winter");

// Of those, the everyday words, after which a word of common_words stays
// (class CD, type MIX).
inline constexpr auto weak_announcing_words = make_word_list(
    "amendment", "annex", "app", "art", "cap", "category", "class", "clause", "count", "division", "ep",
    "epistle", "exhibit", "fig", "figure", "form", "grade", "hymn", "lecture", "lesson", "level", "mk",
    "movement", "ode", "para", "problem", "round", "rule", "series", "sonnet", "stage", "standard", "stanza",
    "table", "tier", "type");

// Months, for a year beside one (June MMIX).
inline constexpr auto months = make_word_list(
    "apr", "april", "aug", "august", "dec", "december", "feb", "february", "jan", "january", "jul", "july",
    "jun", "june", "mar", "march", "may", "nov", "november", "oct", "october", "sep", "sept", "september");

// Words after which a year follows (Copyright MMIX, Anno Domini MDCCC).
inline constexpr auto year_words = make_word_list(
    "anno", "ca", "circa", "copyright", "domini", "est", "established", "founded", "year");

// Words before which a lower-case numeral counts a page, a volume or a
// chapter (p. xiv, pp. iv-vii, vol. iii).
inline constexpr auto page_words = make_word_list(
    "ch", "chap", "chapter", "chapters", "chs", "p", "page", "pages", "pp", "vol", "vols", "volume", "volumes");

// The abbreviations of those, which a dot may follow (Vol. III, p. xiv).
inline constexpr auto abbreviations = make_word_list(
    "app", "art", "ca", "cap", "ch", "chap", "chs", "ep", "est", "fig", "mk", "p", "para", "pp", "pt", "sec",
    "vol", "vols");

// Capitals spelled as numerals that are everyday words, abbreviations and
// codes: they stay unless a word that announces a number or a series
// stands before them.
inline constexpr auto common_words = make_word_list(
    "cc", "ccc", "cd", "cdi", "ci", "civ", "cl", "cli", "cm", "cv", "cxx", "dc", "dcc", "dci", "dcl", "di",
    "div", "dix", "dvi", "dx", "li", "liv", "lx", "lxx", "mc", "mcc", "mcd", "mci", "mcl", "mcv", "md", "mdc",
    "mdi", "mdx", "mi", "mix", "ml", "mm", "mmc", "mmm", "mmx", "mv", "mx", "xc", "xl", "xxx");

// The lists, as bits.
enum word_kind : unsigned {
    given_name = 1,
    title_word = 2,
    announcing_word = 4,
    weak_announcing_word = 8,
    series_word = 16,
    following_word = 32,
    month_name = 64,
    year_word = 128,
    page_word = 256,
    common_word = 512,
    abbreviation = 1024,
};

struct known_word {
    std::string_view word;
    unsigned kinds;
};

// Shorter words first, so that most comparisons are of sizes.
constexpr bool sorts_before(std::string_view a, std::string_view b)
{
    return a.size() < b.size() || (a.size() == b.size() && a < b);
}

inline constexpr std::size_t known_count = given_names.size() + titles.size() + announcing_words.size() +
                                           weak_announcing_words.size() + series_words.size() +
                                           following_words.size() + months.size() + year_words.size() +
                                           page_words.size() + common_words.size() + abbreviations.size();

consteval std::array<known_word, known_count> make_known_words()
{
    std::array<known_word, known_count> all{};
    std::size_t count = 0;
    const auto add = [&](const auto &list, word_kind kind) {
        for (const std::string_view word : list)
            all[count++] = {word, kind};
    };
    add(given_names, given_name);
    add(titles, title_word);
    add(announcing_words, announcing_word);
    add(weak_announcing_words, weak_announcing_word);
    add(series_words, series_word);
    add(following_words, following_word);
    add(months, month_name);
    add(year_words, year_word);
    add(page_words, page_word);
    add(common_words, common_word);
    add(abbreviations, abbreviation);
    std::sort(all.begin(), all.end(), [](const known_word &a, const known_word &b) { return sorts_before(a.word, b.word); });
    return all;
}
inline constexpr std::array<known_word, known_count> known_words = make_known_words();

// The lists that a word in lower case is in, as bits.
constexpr unsigned kinds_of(std::string_view folded)
{
    const auto *found = std::lower_bound(known_words.begin(), known_words.end(), folded,
                                         [](const known_word &k, std::string_view w) { return sorts_before(k.word, w); });
    unsigned kinds = 0;
    for (; found != known_words.end() && found->word == folded; ++found)
        kinds |= found->kinds;
    return kinds;
}

} // namespace roman::detail::text

#endif
