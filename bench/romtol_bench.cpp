// romtol() against strtol() and roman::from_chars, per call; roman::to_chars
// against std::to_chars, and ltorom() against roman::to_chars, over the
// values 1 to 3999 in turn, and roman::to_chars against std::to_chars over
// random values up to 1,000,000; the strict reading against the lenient
// one, over 1 to 3999, and against romtol() over random values from 4000
// to 99,999; and the vinculum and the apostrophus against the classic
// numeral, written and read, per byte of numeral.
#include <romtol/roman.hpp>
#include <romtol.h>

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void bm_romtol(benchmark::State &state, const char *text)
{
    char *end = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(romtol(text, &end));
        benchmark::DoNotOptimize(end);
    }
}

void bm_strtol(benchmark::State &state, const char *text)
{
    char *end = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(std::strtol(text, &end, 10));
        benchmark::DoNotOptimize(end);
    }
}

void bm_from_chars(benchmark::State &state, const char *text)
{
    const std::size_t size = std::strlen(text);
    long value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        const auto r = roman::from_chars(text, text + size, value);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(value);
    }
}

const std::string long_numeral = std::string(200, 'M') + "CMXCIX";

constexpr int first_value = 1, last_value = 3999;

int next_value(int v)
{
    return v == last_value ? first_value : v + 1;
}

// The buffers of the writing benchmarks start a cache line: where they
// happened to cross one, the times moved by a fifth from one build to the
// next.
void bm_roman_to_chars(benchmark::State &state, roman::letter_case c)
{
    alignas(64) char text[roman::max_length_to_3999];
    int v = first_value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        const auto r = roman::to_chars(text, text + sizeof text, v, c);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        v = next_value(v);
    }
}

// ltorom() as a C program calls it, in the loop above: flags 0, a buffer
// with room for the longest numeral and its NUL.
void bm_ltorom(benchmark::State &state)
{
    alignas(64) char text[roman::max_length_to_3999 + 1];
    int v = first_value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        const size_t length = ltorom(text, sizeof text, v, 0);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
        v = next_value(v);
    }
}

void bm_std_to_chars(benchmark::State &state)
{
    alignas(64) char text[4];
    int v = first_value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        const auto r = std::to_chars(text, text + sizeof text, v);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        v = next_value(v);
    }
}

// Values from 1 to 1,000,000 in a random order, the same every run; a
// power of two of them, so that stepping through them costs no division.
constexpr std::size_t random_count = 4096;
const std::vector<int> &random_values()
{
    static const std::vector<int> values = [] {
        std::vector<int> all(random_count);
        std::uint32_t random = 1;
        for (int &v : all) {
            random = random * 1664525u + 1013904223u;
            v = static_cast<int>(random % 1'000'000u) + 1;
        }
        return all;
    }();
    return values;
}

// The two writers of the random values, in one benchmark.
struct roman_writer {
    static std::to_chars_result write(char *first, char *last, int v) { return roman::to_chars(first, last, v); }
};
struct std_writer {
    static std::to_chars_result write(char *first, char *last, int v) { return std::to_chars(first, last, v); }
};

template <class Writer>
void bm_to_chars_random(benchmark::State &state)
{
    // Within one page, at a multiple of 1024: where the buffer straddled a
    // page boundary, as a stack buffer did in some runs and not in others,
    // writing hundreds of M took half as long again here (stores split
    // across two pages), and the figure hung on where the stack began.
    alignas(1024) char text[1000 + roman::max_length_to_3999];
    const std::vector<int> &values = random_values();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto r = Writer::write(text, text + sizeof text, values[i]);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        i = (i + 1) % random_count;
    }
}

// The canonical numerals of 1 to 3999, one after the other.
const std::vector<std::string> &canonical_numerals()
{
    static const std::vector<std::string> numerals = [] {
        std::vector<std::string> all;
        for (int v = first_value; v <= last_value; ++v) {
            char text[roman::max_length_to_3999];
            all.emplace_back(text, roman::to_chars(text, text + sizeof text, v).ptr);
        }
        return all;
    }();
    return numerals;
}

void bm_from_chars_form(benchmark::State &state, roman::form f)
{
    const std::vector<std::string> &numerals = canonical_numerals();
    std::size_t i = 0;
    int value = 0;
    for (auto _ : state) {
        const std::string &text = numerals[i];
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, f);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(value);
        i = i + 1 == numerals.size() ? 0 : i + 1;
    }
}

// Per byte of numeral, for the marks against the classic numeral: 4096
// values drawn from a spelling's range, in a random order, the same every
// run.
std::vector<long> values_in(long first, long last)
{
    std::vector<long> values(random_count);
    std::uint32_t random = 7;
    for (long &v : values) {
        random = random * 1664525u + 1013904223u;
        v = first + static_cast<long>(random % static_cast<std::uint32_t>(last - first + 1));
    }
    return values;
}

struct spelled_range {
    roman::large_numbers large;
    long first, last;
};

void bm_spelled_to_chars(benchmark::State &state, spelled_range range)
{
    alignas(64) char text[64];
    const std::vector<long> values = values_in(range.first, range.last);
    const roman::spelling spelling{roman::letter_case::upper, roman::script::ascii, 0, range.large};
    std::size_t i = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const auto r = roman::to_chars(text, text + sizeof text, values[i], spelling);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        bytes += r.ptr - text;
        i = (i + 1) % random_count;
    }
    state.SetBytesProcessed(bytes);
}

// Reading the same numerals back: classic ones by the classic overload,
// marked ones by the overload of reading options, with every mark.
void bm_spelled_from_chars(benchmark::State &state, spelled_range range, roman::form f)
{
    std::vector<std::string> numerals;
    const roman::spelling spelling{roman::letter_case::upper, roman::script::ascii, 0, range.large};
    for (const long v : values_in(range.first, range.last)) {
        char text[64];
        numerals.emplace_back(text, roman::to_chars(text, text + sizeof text, v, spelling).ptr);
    }
    const roman::reading how{f, roman::script::ascii, true, true, false};
    const bool classic = range.large == roman::large_numbers::m_runs;
    std::size_t i = 0;
    std::int64_t bytes = 0;
    long value = 0;
    for (auto _ : state) {
        const std::string &text = numerals[i];
        const auto r = classic ? roman::from_chars(text.data(), text.data() + text.size(), value, f)
                               : roman::from_chars(text.data(), text.data() + text.size(), value, how);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(value);
        bytes += static_cast<std::int64_t>(text.size());
        i = (i + 1) % random_count;
    }
    state.SetBytesProcessed(bytes);
}

// The classic numerals of random values from 4000 to 99,999, mostly a run
// of M: read by romtol() and strictly by from_chars(), the same strings in
// the same order.
const std::vector<std::string> &numerals_4000_to_99999()
{
    static const std::vector<std::string> numerals = [] {
        std::vector<std::string> all;
        for (const long v : values_in(4000, 99'999)) {
            char text[128];
            all.emplace_back(text, roman::to_chars(text, text + sizeof text, v).ptr);
        }
        return all;
    }();
    return numerals;
}

void bm_romtol_4000_to_99999(benchmark::State &state)
{
    const std::vector<std::string> &numerals = numerals_4000_to_99999();
    std::size_t i = 0;
    char *end = nullptr;
    for (auto _ : state) {
        const std::string &text = numerals[i];
        benchmark::DoNotOptimize(romtol(text.c_str(), &end));
        benchmark::DoNotOptimize(end);
        i = (i + 1) % random_count;
    }
}

void bm_from_chars_strict_4000_to_99999(benchmark::State &state)
{
    const std::vector<std::string> &numerals = numerals_4000_to_99999();
    std::size_t i = 0;
    long value = 0;
    for (auto _ : state) {
        const std::string &text = numerals[i];
        const auto r = roman::from_chars(text.data(), text.data() + text.size(), value, roman::form::strict);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % random_count;
    }
}

constexpr spelled_range classic_range{roman::large_numbers::m_runs, 1, 3999},
    vinculum_range{roman::large_numbers::vinculum, 4000, 3'999'999},
    underscore_range{roman::large_numbers::vinculum_ascii, 4000, 3'999'999},
    apostrophus_range{roman::large_numbers::apostrophus, 4000, 399'999};

} // namespace

// The pair that the speed goal compares: 15 Roman digits against 15 decimal ones.
BENCHMARK_CAPTURE(bm_romtol, numeral_15, "MMMDCCCLXXXVIII");
BENCHMARK_CAPTURE(bm_strtol, decimal_15, "123456789012345");
BENCHMARK_CAPTURE(bm_from_chars, numeral_15, "MMMDCCCLXXXVIII");

BENCHMARK_CAPTURE(bm_romtol, short_numeral, "XIV");
BENCHMARK_CAPTURE(bm_strtol, short_decimal, "14");
BENCHMARK_CAPTURE(bm_from_chars, short_numeral, "XIV");

BENCHMARK_CAPTURE(bm_romtol, leading_blanks, "    \t  MCMXCIV rest");
BENCHMARK_CAPTURE(bm_strtol, leading_blanks, "    \t  1994 rest");

BENCHMARK_CAPTURE(bm_romtol, long_numeral, long_numeral.c_str());
BENCHMARK_CAPTURE(bm_from_chars, long_numeral, long_numeral.c_str());

BENCHMARK_CAPTURE(bm_romtol, no_numeral, "hello");

// The pairs of the writing and strict-reading goals.
BENCHMARK_CAPTURE(bm_roman_to_chars, upper_1_to_3999, roman::letter_case::upper);
BENCHMARK_CAPTURE(bm_roman_to_chars, lower_1_to_3999, roman::letter_case::lower);
BENCHMARK(bm_ltorom)->Name("bm_ltorom/1_to_3999");
BENCHMARK(bm_std_to_chars)->Name("bm_std_to_chars/1_to_3999");
BENCHMARK(bm_to_chars_random<roman_writer>)->Name("bm_roman_to_chars/random_to_1000000");
BENCHMARK(bm_to_chars_random<std_writer>)->Name("bm_std_to_chars/random_to_1000000");
BENCHMARK_CAPTURE(bm_from_chars_form, strict_1_to_3999, roman::form::strict);
BENCHMARK_CAPTURE(bm_from_chars_form, lenient_1_to_3999, roman::form::lenient);
BENCHMARK(bm_romtol_4000_to_99999)->Name("bm_romtol/4000_to_99999");
BENCHMARK(bm_from_chars_strict_4000_to_99999)->Name("bm_from_chars_form/strict_4000_to_99999");

// The marks against the classic numeral, per byte (bytes_per_second).
BENCHMARK_CAPTURE(bm_spelled_to_chars, classic, classic_range);
BENCHMARK_CAPTURE(bm_spelled_to_chars, vinculum, vinculum_range);
BENCHMARK_CAPTURE(bm_spelled_to_chars, vinculum_ascii, underscore_range);
BENCHMARK_CAPTURE(bm_spelled_to_chars, apostrophus, apostrophus_range);
BENCHMARK_CAPTURE(bm_spelled_from_chars, strict_classic, classic_range, roman::form::strict);
BENCHMARK_CAPTURE(bm_spelled_from_chars, strict_vinculum, vinculum_range, roman::form::strict);
BENCHMARK_CAPTURE(bm_spelled_from_chars, strict_vinculum_ascii, underscore_range, roman::form::strict);
BENCHMARK_CAPTURE(bm_spelled_from_chars, strict_apostrophus, apostrophus_range, roman::form::strict);
BENCHMARK_CAPTURE(bm_spelled_from_chars, lenient_classic, classic_range, roman::form::lenient);
BENCHMARK_CAPTURE(bm_spelled_from_chars, lenient_vinculum, vinculum_range, roman::form::lenient);
BENCHMARK_CAPTURE(bm_spelled_from_chars, lenient_vinculum_ascii, underscore_range, roman::form::lenient);
BENCHMARK_CAPTURE(bm_spelled_from_chars, lenient_apostrophus, apostrophus_range, roman::form::lenient);

BENCHMARK_MAIN();
