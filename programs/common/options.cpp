/*
 * Words the complaints about a command line and writes the text of --help and --version. Every
 * complaint goes to standard error through write_message() and ends in try_help(), whose 2 the
 * caller passes on as the exit status. usage_error() works out what went wrong from optopt and
 * optind, the globals getopt_long() leaves behind, so it has to run before getopt_long() is called
 * again. The others are given what they report.
 */
#include "options.hpp"

#include "io.hpp"
#include "messages.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Walks the table up to the entry with a null name, which must be there to end it; nullptr where
// no option has that value.
const option *long_option_of(int value, const option *long_options)
{
    for (const option *o = long_options; o->name != nullptr; ++o)
        if (o->val == value)
            return o;
    return nullptr;
}

} // namespace

int try_help(std::string_view program)
{
    write_message({"Try '", program, " --help' for more information."});
    return 2;
}

int usage_error(std::string_view program, int c, char **argv, const char *short_options,
                const option *long_options)
{
    const char shown_option[2] = {static_cast<char>(optopt), '\0'};
    // The range is tested first because strchr() would find 0 at the string's terminator, and
    // would cut a value from 256 on down to a character.
    const bool is_short = optopt > 0 && optopt < 256 && std::strchr(short_options, optopt) != nullptr;
    const option *known = long_option_of(optopt, long_options);
    if (c == ':' && !is_short && known != nullptr) {
        write_message({program, ": option '--", known->name, "' requires an argument"});
    } else if (c == ':') {
        const escaped name(shown_option, false);
        write_message({program, ": option requires an argument -- '", name.view(), "'"});
    } else if (optopt == 0) { // a long option that is none, or more than one
        // getopt_long() has already stepped past the wrong option, so it is the element before
        // optind.
        const std::string_view arg = argv[optind - 1];
        // Not substr(), which may throw: roman-filter needs no C++ runtime.
        const std::size_t equals = arg.find('=');
        // Drops the "--" and anything from '=' on: in "--so=x" equals is 4, which leaves the 2
        // characters "so".
        const std::string_view name(arg.data() + 2, (equals == std::string_view::npos ? arg.size() : equals) - 2);
        // No std::string: roman-filter needs no C++ runtime.
        char possibilities[1024];
        std::size_t size = 0;
        int matches = 0;
        for (const option *o = long_options; o->name != nullptr; ++o) {
            const std::size_t length = std::strlen(o->name);
            // Each name takes 5 bytes more than its length: " '--sort'" is 9. One that would not
            // fit is neither listed nor counted.
            if (std::string_view(o->name).starts_with(name) && size + length + 5 < sizeof possibilities) {
                ++matches;
                std::memcpy(possibilities + size, " '--", 4);
                std::memcpy(possibilities + size + 4, o->name, length);
                possibilities[size + 4 + length] = '\'';
                size += length + 5;
            }
        }
        const escaped shown(arg, false);
        if (matches > 1)
            write_message({program, ": option '", shown.view(), "' is ambiguous; possibilities:",
                           std::string_view(possibilities, size)});
        else
            write_message({program, ": unrecognized option '", shown.view(), "'"});
    } else if (known != nullptr && (is_short || optopt >= 256)) {
        // A valid option gives '?' only as a long option with an argument
        // it does not take.
        write_message({program, ": option '--", known->name, "' doesn't allow an argument"});
    } else {
        const escaped shown(shown_option, false);
        write_message({program, ": invalid option -- '", shown.view(), "'"});
    }
    return try_help(program);
}

int bad_argument(std::string_view program, std::string_view name, std::string_view value, std::string_view valid)
{
    // The message only borrows this text, so shown has to outlive the call below.
    const escaped shown(value, true);
    write_message({program, ": invalid argument ", shown.view(), " for '--", name, "'"});
    if (!valid.empty())
        write_message({"Valid arguments are: ", valid});
    return try_help(program);
}

int extra_operand(std::string_view program, std::string_view operand, std::string_view why)
{
    const escaped shown(operand, true);
    write_message({program, ": extra operand ", shown.view(), why});
    return try_help(program);
}

int refuse(std::string_view program, std::string_view refusal)
{
    write_message({program, ": ", refusal});
    return try_help(program);
}

int refuse_with_mode(std::string_view program, std::string_view mode, std::string_view name)
{
    write_message({program, ": --", mode, " does not go with --", name});
    return try_help(program);
}

int write_info(std::string_view program, std::string_view text)
{
    // Goes straight to the descriptor, past stdio's buffer, so that a failed write is known here
    // and can set the exit status.
    if (write_all(fd_sink(STDOUT_FILENO), text.data(), text.size()))
        return 0;
    return fail(program, "write error", errno); // write_all() leaves its failure in errno
}
