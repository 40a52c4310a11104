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

using char_function = int (*)(int);

void test_isxxx(const char *name, char_function fcn)
{
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (fcn(k))
            std::printf(" %d", k);
    }
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (fcn(k))
            std::putchar(k);
    }
    std::putchar('\n');
}

void test_to(const char *name, char_function fcn)
{
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (fcn(k) != k)
            std::printf(" %d->%d", k, fcn(k));
    }
    std::putchar('\n');
    std::printf("Test of %s: ", name);
    for (int k = 0; k <= 255; ++k) {
        if (fcn(k) != k)
            std::printf(" %c->%c", k, fcn(k));
    }
    std::putchar('\n');
}

namespace {

struct survey_entry {
    const char *name;
    char_function fcn;
    void (*report)(const char *, char_function);
};

// The standard library's functions may not have their address taken in C++,
// so each entry calls its function through a lambda of its own.
const survey_entry survey[] = {
    {"isalnum", [](int c) { return std::isalnum(c); }, test_isxxx},
    {"isalpha", [](int c) { return std::isalpha(c); }, test_isxxx},
    {"iscntrl", [](int c) { return std::iscntrl(c); }, test_isxxx},
    {"isdigit", [](int c) { return std::isdigit(c); }, test_isxxx},
    {"isgraph", [](int c) { return std::isgraph(c); }, test_isxxx},
    {"islower", [](int c) { return std::islower(c); }, test_isxxx},
    {"isprint", [](int c) { return std::isprint(c); }, test_isxxx},
    {"ispunct", [](int c) { return std::ispunct(c); }, test_isxxx},
    {"isspace", [](int c) { return std::isspace(c); }, test_isxxx},
    {"isupper", [](int c) { return std::isupper(c); }, test_isxxx},
    {"isxdigit", [](int c) { return std::isxdigit(c); }, test_isxxx},
    {"tolower", [](int c) { return std::tolower(c); }, test_to},
    {"toupper", [](int c) { return std::toupper(c); }, test_to},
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
    if (given.first_operand < argc) {
        const escaped operand(argv[given.first_operand], true);
        write_message({"ctype-survey: extra operand ", operand.view()});
        return try_help("ctype-survey");
    }
    for (const survey_entry &entry : survey)
        entry.report(entry.name, entry.fcn);
    // A failed write leaves the stream's error set; the report may also sit
    // in the buffer until now. A close that fails only because standard
    // output was never open, with nothing left to write, is no error.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail("ctype-survey", "write error", errno);
    if (std::fclose(stdout) != 0 && errno != EBADF)
        return fail("ctype-survey", "write error", errno);
    return 0;
}
