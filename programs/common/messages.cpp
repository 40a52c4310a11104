#include "messages.hpp"

#include "io.hpp"

#include <unistd.h>
#ifndef _WIN32
#include <langinfo.h>
#include <locale.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool keep_utf8 = false;
// Set before any thread starts; the locale is asked at most once after, by
// the one thread that writes messages at a time.
bool keep_utf8_if_locale_says = false;

// Whether the locale the environment names for LC_CTYPE has UTF-8 as its
// character set, asked without making it the program's.
bool user_locale_is_utf8()
{
#ifdef _WIN32
    return false;
#else
    const locale_t user = newlocale(LC_CTYPE_MASK, "", locale_t{});
    if (user == locale_t{})
        return false;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, user)) == "UTF-8";
    freelocale(user);
    return utf8;
#endif
}

bool keeps_utf8()
{
    if (keep_utf8_if_locale_says) {
        keep_utf8 = user_locale_is_utf8();
        keep_utf8_if_locale_says = false;
    }
    return keep_utf8;
}

// The length of the valid UTF-8 character of U+00A0 or above at p, or 0:
// below least[size] a character is overlong or, in two bytes, a C1 control,
// which a terminal would obey.
std::size_t printable_utf8_size(const unsigned char *p, const unsigned char *end)
{
    const unsigned lead = p[0];
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (size == 0 || static_cast<std::size_t>(end - p) < size)
        return 0;
    std::uint32_t code = lead & (0x7Fu >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (p[i] & 0x3Fu);
    }
    const std::uint32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= least[size] && code <= 0x10FFFF && !surrogate ? size : 0;
}

} // namespace

void keep_utf8_in_messages(bool keep)
{
    keep_utf8 = keep;
    keep_utf8_if_locale_says = false;
}

void keep_utf8_in_messages_as_locale_says()
{
    keep_utf8_if_locale_says = true;
}

escaped::escaped(std::string_view value, bool quoted) : text_(nullptr), size_(0)
{
    // Each character shown takes 4 bytes at most: \xHH, or UTF-8 kept.
    const std::size_t most_shown = quoted ? std::min(value.size(), most_characters_quoted) : value.size();
    text_ = static_cast<char *>(std::malloc(4 * most_shown + 5));
    if (text_ == nullptr)
        return;
    char *out = text_;
    if (quoted)
        *out++ = '\'';
    const auto *const bytes = reinterpret_cast<const unsigned char *>(value.data());
    std::size_t i = 0;
    for (std::size_t shown = 0; i < value.size() && shown < most_shown; ++i, ++shown) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t character = byte >= 0x80 && keeps_utf8() ? printable_utf8_size(bytes + i, bytes + value.size()) : 0;
        if (character > 0) {
            std::memcpy(out, value.data() + i, character);
            out += character;
            i += character - 1;
        } else if (byte == '\\' || (quoted && byte == '\'')) {
            *out++ = '\\';
            *out++ = c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            *out++ = '\\';
            *out++ = 'x';
            *out++ = hex[byte >> 4];
            *out++ = hex[byte & 15];
        } else {
            *out++ = c;
        }
    }
    if (quoted)
        *out++ = '\'';
    if (i < value.size()) {
        std::memcpy(out, "...", 3);
        out += 3;
    }
    size_ = static_cast<std::size_t>(out - text_);
}

escaped::~escaped()
{
    std::free(text_);
}

void write_message(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 1;
    for (const std::string_view piece : pieces)
        size += piece.size();
    char *const text = static_cast<char *>(std::malloc(size));
    if (text == nullptr)
        return;
    char *out = text;
    for (const std::string_view piece : pieces) {
        if (!piece.empty())
            std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    }
    *out++ = '\n';
    write_all(fd_sink(STDERR_FILENO), text, size);
    std::free(text);
}

int fail(std::string_view program, std::string_view what, std::string_view reason)
{
    const escaped name(what, false);
    write_message({program, ": ", name.view(), ": ", reason});
    return 1;
}

int fail(std::string_view program, std::string_view what, int error)
{
    return fail(program, what, std::strerror(error));
}
