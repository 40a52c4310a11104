// roman-filter: reads the FILEs, or standard input, and reports for each
// line (or each piece of at most 24 bytes of a longer line) the value of the
// Roman numeral at its start and the text after it.
#include "file_inputs.hpp"
#include "filter_lines.hpp"

#include "common/io.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#ifndef ROMTOL_VERSION
#define ROMTOL_VERSION "unknown"
#endif

namespace {

constexpr std::string_view usage_text =
    "Usage: roman-filter [FILE]...\n"
    "Report, for each line of the FILEs (or each piece of at most 24 bytes of a\n"
    "longer line), the value of the Roman numeral at its start and the rest:\n"
    "  romtol():  LINE -> VALUE<tab>Remainder = [REST]\n"
    "The FILEs are read in turn, as one input. With no FILE, or where FILE is -,\n"
    "read standard input.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Examples:\n"
    "  roman-filter < numerals.txt     report on each line of numerals.txt\n"
    "  roman-filter a.txt - b.txt      a.txt, then standard input, then b.txt\n"
    "\n"
    "Exit status: 0 if all input was read and reported, 1 if some FILE could not\n"
    "be read or output failed, 2 for a wrong option.\n";

// A pipe of 1 MiB takes the reports in fewer, larger writes than the default
// 64 KiB. Where it is refused, the program is only slower.
void widen_pipe(int fd)
{
#ifdef F_SETPIPE_SZ
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode))
        fcntl(fd, F_SETPIPE_SZ, 1 << 20);
#else
    static_cast<void>(fd);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    use_binary_stdio();
    // File names in messages keep their characters where the terminal shows
    // them; the locale itself stays "C".
    keep_utf8_in_messages_as_locale_says();
    const command_line given = parse_help_and_version(
        {"roman-filter", usage_text, "roman-filter (romtol) " ROMTOL_VERSION "\n"}, argc, argv);
    if (given.finished)
        return given.status;

    const standard_streams streams = reserve_standard_streams();
    widen_pipe(STDOUT_FILENO);
    file_inputs files{argv + given.first_operand, argc - given.first_operand, STDOUT_FILENO, streams.input_closed};
    if (files.count == 0 && input_is_output(STDIN_FILENO, STDOUT_FILENO))
        return fail("roman-filter", "-", "input file is output file");
    const byte_source in = files.count == 0 ? standard_input(streams) : file_source(files);
    const stream_failure failure = filter_lines(in, standard_output(streams));
    switch (failure.what) {
    case failed_call::write:
        return fail("roman-filter", "write error", failure.error);
    case failed_call::read:
        return fail("roman-filter", "read error", failure.error);
    case failed_call::none:
        break;
    }
    return files.failed ? 1 : 0;
}
