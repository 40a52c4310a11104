// Messages on standard error, and values made safe to show in them: input
// cannot send escape sequences to the user's terminal through a message.
#ifndef ROMTOL_PROGRAMS_MESSAGES_HPP
#define ROMTOL_PROGRAMS_MESSAGES_HPP

#include <cstddef>
#include <initializer_list>
#include <string_view>

// A quoted value shows this many characters at most, then "..." after the
// closing quote, so that messages stay in proportion to the input.
inline constexpr std::size_t most_characters_quoted = 40;

// A value as a message shows it: a backslash as \\, control bytes, DEL and
// bytes above 127 as \xHH; quoted, between single quotes as coreutils quotes
// in the "C" locale ('IIX'), a quote in it as \', and cut short after
// most_characters_quoted characters (a character kept whole or one byte as
// \xHH each count one). Unquoted, as a name (of a file, of an option), whole.
// In a buffer of its own, taken with malloc(): the programs need no C++
// runtime for it.
class escaped {
public:
    escaped(std::string_view value, bool quoted);
    ~escaped();
    escaped(const escaped &) = delete;
    escaped &operator=(const escaped &) = delete;
    std::string_view view() const { return {text_, size_}; }

private:
    char *text_;
    std::size_t size_;
};

// Whether escaped values keep their valid UTF-8 characters (from U+00A0 on)
// as they are: for a program whose locale's character set is UTF-8. Off by
// default: every byte above 127 is then \xHH.
void keep_utf8_in_messages(bool keep);

// As keep_utf8_in_messages(), with keep true where the locale the
// environment names for LC_CTYPE (by LC_ALL, LC_CTYPE or LANG) has UTF-8 as
// its character set. That locale is only looked at, and only once a message
// shows a byte above 127 (loading it costs more than an empty run): the
// program's own locale stays "C", whose isspace() romtol() takes.
void keep_utf8_in_messages_as_locale_says();

// Writes the pieces, then a line feed, to standard error in one write.
void write_message(std::initializer_list<std::string_view> pieces);

// "PROGRAM: WHAT: REASON" on standard error, WHAT escaped as a name (a FILE,
// or a stream's "write error"), REASON strerror(error) or as given. Returns
// 1, the exit status of a failure.
int fail(std::string_view program, std::string_view what, int error);
int fail(std::string_view program, std::string_view what, std::string_view reason);

#endif
