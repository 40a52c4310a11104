// One option parser for the programs, driven by a table each of them
// declares. getopt_long() reads the command line; a wrong option is said as
// glibc would say it (with opterr = 0), but with its text escaped as values
// are. --help and --version are every program's.
#ifndef ROMTOL_PROGRAMS_OPTIONS_HPP
#define ROMTOL_PROGRAMS_OPTIONS_HPP

#include <getopt.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The modes of a program, as bits: mode 1 unless an option chooses another.
inline constexpr unsigned first_mode = 1;
inline constexpr unsigned every_mode = ~0u;

// One option of a program whose settings are a Settings.
template <class Settings>
struct option_entry {
    const char *name;            // the long option, without "--"
    char letter = 0;             // the short one; 0 for none
    bool takes_argument = false; // always then: --name=ARG, --name ARG or -cARG
    bool argument_optional = false; // with takes_argument: --name alone, or --name=ARG; the short one takes none
    // Sets what the option says; false for an argument it cannot take. None
    // where the option only chooses a mode.
    bool (*apply)(Settings &settings, std::string_view argument) = nullptr;
    std::string_view valid_arguments = {}; // shown after a wrong argument, if any
    unsigned chooses_mode = 0;             // the mode it chooses, if any
    unsigned modes = every_mode;           // the modes it goes with
    std::string_view refusal = {};         // the message where given in another
    // The modes that refusal speaks of; in another, the message names the
    // option that chose the mode ("--sort does not go with --lower").
    unsigned refusal_modes = every_mode;
};

// The texts a program is known by.
struct program_texts {
    std::string_view name;
    std::string_view usage;   // for --help
    std::string_view version; // for --version
};

// What the options left the program to do.
struct command_line {
    bool finished = false; // --help, --version or a usage error: exit with status
    int status = 0;
    unsigned mode = first_mode;
    int first_operand = 0; // the index in argv of the operands, which getopt_long() puts last
};

// "Try 'PROGRAM --help' for more information." on standard error; returns
// 2, the status of a usage error.
int try_help(std::string_view program);

// Says what getopt_long() found wrong, having returned c ('?', or ':' where
// short_options starts with ':'), then try_help(); returns 2.
int usage_error(std::string_view program, int c, char **argv, const char *short_options,
                const option *long_options);

// "PROGRAM: invalid argument 'VALUE' for '--NAME'", then "Valid arguments
// are: VALID" where VALID is not empty, then try_help(); returns 2.
int bad_argument(std::string_view program, std::string_view name, std::string_view value, std::string_view valid);

// "PROGRAM: extra operand 'OPERAND'", then WHY where not empty, then
// try_help(); returns 2.
int extra_operand(std::string_view program, std::string_view operand, std::string_view why);

// "PROGRAM: REFUSAL", then try_help(); returns 2.
int refuse(std::string_view program, std::string_view refusal);

// "PROGRAM: --MODE does not go with --NAME", then try_help(); returns 2.
int refuse_with_mode(std::string_view program, std::string_view mode, std::string_view name);

// Writes text to standard output for --help or --version; returns the exit
// status: 0, or 1 with a message when it could not be written.
int write_info(std::string_view program, std::string_view text);

// Reads the options of argv into settings, as the table says, and then
// refuses any given that does not go with the mode chosen (the first of
// them in the table).
template <class Settings, std::size_t N>
command_line parse_options(const program_texts &program, const std::array<option_entry<Settings>, N> &table,
                           Settings &settings, int argc, char **argv)
{
    static_assert(N <= 32, "a bit for each option given");
    // What getopt_long() returns for each: its letter, else 256 on.
    const auto value_of = [&](std::size_t i) { return table[i].letter != 0 ? table[i].letter : 256 + int(i); };
    constexpr int help_value = 256 + int(N), version_value = help_value + 1;
    option long_options[N + 3] = {};
    char short_options[3 * N + 2] = ":"; // ':' first: a missing argument is told apart from a wrong option
    std::size_t short_size = 1;
    for (std::size_t i = 0; i < N; ++i) {
        const int has_arg = !table[i].takes_argument      ? no_argument
                            : table[i].argument_optional ? optional_argument
                                                         : required_argument;
        long_options[i] = {table[i].name, has_arg, nullptr, value_of(i)};
        if (table[i].letter != 0) {
            short_options[short_size++] = table[i].letter;
            if (table[i].takes_argument && !table[i].argument_optional)
                short_options[short_size++] = ':';
        }
    }
    long_options[N] = {"help", no_argument, nullptr, help_value};
    long_options[N + 1] = {"version", no_argument, nullptr, version_value};

    opterr = 0;
    command_line result;
    std::uint32_t given = 0; // a bit for each entry of the table
    std::size_t chooser = N; // the entry that chose the mode
    for (int c; (c = getopt_long(argc, argv, short_options, long_options, nullptr)) != -1;) {
        if (c == help_value || c == version_value) {
            result.finished = true;
            result.status = write_info(program.name, c == help_value ? program.usage : program.version);
            return result;
        }
        std::size_t i = 0;
        while (i < N && value_of(i) != c)
            ++i;
        if (i == N) {
            result.finished = true;
            result.status = usage_error(program.name, c, argv, short_options, long_options);
            return result;
        }
        const option_entry<Settings> &entry = table[i];
        const std::string_view argument = optarg != nullptr && entry.takes_argument ? optarg : "";
        if (entry.apply != nullptr && !entry.apply(settings, argument)) {
            result.finished = true;
            result.status = bad_argument(program.name, entry.name, argument, entry.valid_arguments);
            return result;
        }
        if (entry.chooses_mode != 0) {
            result.mode = entry.chooses_mode;
            chooser = i;
        }
        given |= std::uint32_t{1} << i;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if ((given >> i & 1) != 0 && (table[i].modes & result.mode) == 0) {
            result.finished = true;
            result.status = chooser == N || (table[i].refusal_modes & result.mode) != 0
                                ? refuse(program.name, table[i].refusal)
                                : refuse_with_mode(program.name, table[chooser].name, table[i].name);
            return result;
        }
    }
    result.first_operand = optind;
    return result;
}

// The options of a program that has only --help and --version (and --).
inline command_line parse_help_and_version(const program_texts &program, int argc, char **argv)
{
    struct no_settings {};
    no_settings none;
    return parse_options(program, std::array<option_entry<no_settings>, 0>{}, none, argc, argv);
}

#endif
