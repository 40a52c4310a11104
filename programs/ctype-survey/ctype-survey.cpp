// ctype-survey: shows how the standard library, in its default "C" locale,
// classifies and case-maps the codes 0 to 255. For each classification
// function it lists the codes accepted, for each case mapping the codes
// changed, once in decimal and once as the raw bytes.
#include "common/io.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>

#ifndef ROMTOL_VERSION
#define ROMTOL_VERSION "unknown"
#endif

namespace {

using char_function = int (*)(int);

// A classification function's line pair: the codes it accepts.
void report_accepted(const char *name, char_function function)
{
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (function(k))
            std::printf(" %d", k);
    }
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (function(k))
            std::putchar(k);
    }
    std::putchar('\n');
}

// A case mapping's line pair: the codes it changes, and into what.
void report_changed(const char *name, char_function function)
{
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (function(k) != k)
            std::printf(" %d->%d", k, function(k));
    }
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (function(k) != k)
            std::printf(" %c->%c", k, function(k));
    }
    std::putchar('\n');
}

struct survey_entry {
    const char *name;
    char_function function;
    void (*report)(const char *, char_function);
};

// The standard library's functions may not have their address taken in C++,
// so each entry calls its function through a lambda of its own.
const survey_entry survey[] = {
    {"isalnum", [](int c) { return std::isalnum(c); }, report_accepted},
    {"isalpha", [](int c) { return std::isalpha(c); }, report_accepted},
    {"iscntrl", [](int c) { return std::iscntrl(c); }, report_accepted},
    {"isdigit", [](int c) { return std::isdigit(c); }, report_accepted},
    {"isgraph", [](int c) { return std::isgraph(c); }, report_accepted},
    {"islower", [](int c) { return std::islower(c); }, report_accepted},
    {"isprint", [](int c) { return std::isprint(c); }, report_accepted},
    {"ispunct", [](int c) { return std::ispunct(c); }, report_accepted},
    {"isspace", [](int c) { return std::isspace(c); }, report_accepted},
    {"isupper", [](int c) { return std::isupper(c); }, report_accepted},
    {"isxdigit", [](int c) { return std::isxdigit(c); }, report_accepted},
    {"tolower", [](int c) { return std::tolower(c); }, report_changed},
    {"toupper", [](int c) { return std::toupper(c); }, report_changed},
};

constexpr std::string_view usage_text =
    "Usage: ctype-survey [OPTION]\n"
    "Report which of the codes 0 to 255 each of the C library's classification\n"
    "functions (isalnum ... isxdigit) accepts, and which codes tolower and toupper\n"
    "change, each list in decimal and then as the raw bytes, in the \"C\" locale.\n"
    "The raw bytes include control characters: to read the report at a terminal,\n"
    "pass it through cat -v or od -c.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Example:\n"
    "  ctype-survey | cat -v\n"
    "\n"
    "Exit status: 0 if the report was written, 1 if it could not be, 2 for a\n"
    "wrong option or argument.\n";

} // namespace

int main(int argc, char **argv)
{
    use_binary_stdio();
    const command_line given = parse_help_and_version(
        {"ctype-survey", usage_text, "ctype-survey (romtol) " ROMTOL_VERSION "\n"}, argc, argv);
    if (given.finished)
        return given.status;
    if (given.first_operand < argc)
        return extra_operand("ctype-survey", argv[given.first_operand], "");
    for (const survey_entry &entry : survey)
        entry.report(entry.name, entry.function);
    // A failed write leaves the stream's error set; the report may also sit
    // in the buffer until now. A close that fails only because standard
    // output was never open, with nothing left to write, is no error.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("ctype-survey", "write error", errno);
    if (std::fclose(stdout) != 0 && errno != EBADF)
        return fail("ctype-survey", "write error", errno);
    return 0;
}
