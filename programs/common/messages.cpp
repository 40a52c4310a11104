#include "messages.hpp"

#include "io.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

escaped::escaped(std::string_view value, bool quoted) : text_(nullptr), size_(0)
{
    text_ = static_cast<char *>(std::malloc(4 * value.size() + 2));
    if (text_ == nullptr)
        return;
    char *out = text_;
    if (quoted)
        *out++ = '\'';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || (quoted && byte == '\'')) {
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
