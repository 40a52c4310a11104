// romtol() against strtol() and roman::from_chars, per call.
#include "roman.hpp"
#include "romtol.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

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

BENCHMARK_MAIN();
