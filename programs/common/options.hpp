// What the programs share for their options: the messages of a wrong one,
// written with getopt_long()'s opterr = 0 as glibc would write them, but with
// the argument escaped as values are.
#ifndef ROMTOL_PROGRAMS_OPTIONS_HPP
#define ROMTOL_PROGRAMS_OPTIONS_HPP

#include <getopt.h>

#include <string_view>

// "Try 'PROGRAM --help' for more information." on standard error; returns
// 2, the status of a usage error.
int try_help(std::string_view program);

// Says what getopt_long() found wrong, having returned c ('?', or ':' where
// short_options starts with ':'), then try_help(); returns 2.
int usage_error(std::string_view program, int c, char **argv, const char *short_options,
                const option *long_options);

// Writes text to standard output for --help or --version; returns the exit
// status: 0, or 1 with a message when it could not be written.
int write_info(std::string_view program, std::string_view text);

// The options of a program that has only --help and --version (and --):
// returns -1 to go on with the operands from optind, or the exit status
// when the program is done (its usage or version written, or a wrong
// option said).
int parse_help_and_version(std::string_view program, int argc, char **argv, std::string_view usage,
                           std::string_view version);

#endif
