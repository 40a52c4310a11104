// --sort reads every line, then orders them by their natural keys, made
// once each: a comparison of two keys is a memcmp(), where natural_compare()
// would read both lines' numerals again at every comparison. --key writes
// the keys as it reads, so that sort(1) can order more than memory holds.
#include "sort.hpp"

#include "common/messages.hpp"

#include <romtol/natural.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

#ifndef O_BINARY
constexpr int O_BINARY = 0; // bytes as they are, on Windows
#endif

constexpr std::size_t read_size = 1 << 16;

// Calls each(line) for every line of in (the terminator taken off; a last
// line without one counts), as soon as the line is read. Where each writes
// to out as it goes, out is flushed before a read that may wait, and the
// reading stops once it has failed. Returns the errno of a failed read, or 0.
template <class Each>
int for_each_line(byte_source in, char terminator, std::string &pending, output_buffer *out, Each each)
{
    pending.clear();
    std::size_t from = 0; // of pending, where the lines not yet handed start
    for (;;) {
        if (out != nullptr && in.may_wait)
            flush(*out);
        if (out != nullptr && out->error != 0)
            return 0;
        const std::size_t held = pending.size();
        pending.resize(held + read_size);
        const ssize_t got = read_some(in, pending.data() + held, read_size);
        pending.resize(held + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got <= 0) {
            if (from < pending.size())
                each(std::string_view(pending).substr(from));
            return got < 0 ? errno : 0;
        }
        const std::string_view all(pending);
        for (std::size_t end; (end = all.find(terminator, held > from ? held : from)) != std::string_view::npos;) {
            each(all.substr(from, end - from));
            from = end + 1;
        }
        if (from > read_size) { // keep the start of a line only
            pending.erase(0, from);
            from = 0;
        }
    }
}

// Reads each file named, or standard input, handing every line to each.
// Says what cannot be read, and returns false after it.
template <class Each>
bool read_lines(const char *const *names, int count, char terminator, output_buffer *out, Each each)
{
    static const char *const standard_input[] = {"-"};
    if (count == 0) {
        names = standard_input;
        count = 1;
    }
    bool ok = true;
    std::string pending;
    for (int i = 0; i < count; ++i) {
        const bool is_stdin = std::strcmp(names[i], "-") == 0;
        const int fd = is_stdin ? STDIN_FILENO : open(names[i], O_RDONLY | O_BINARY);
        if (fd < 0) {
            fail("roman", names[i], errno);
            ok = false;
            continue;
        }
        const int error = for_each_line(fd_source(fd), terminator, pending, out, each);
        if (!is_stdin)
            close(fd);
        if (error != 0) {
            fail("roman", is_stdin ? "read error" : names[i], error);
            ok = false;
        }
    }
    return ok;
}

char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lines equal but for the case of ASCII letters, for --unique under -f.
struct folded_hash {
    std::size_t operator()(std::string_view line) const
    {
        std::uint64_t h = 14695981039346656037u; // FNV-1a, in 64 bits wherever size_t is narrower
        for (const char c : line)
            h = (h ^ static_cast<unsigned char>(fold(c))) * 1099511628211u;
        return static_cast<std::size_t>(h);
    }
};
struct folded_equal {
    bool operator()(std::string_view a, std::string_view b) const
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
    }
};

// A line of the input held, and its key, as places in the two buffers.
struct held_line {
    std::size_t line, line_size, key, key_size;
};

} // namespace

int sort_lines(const char *const *names, int count, const sort_settings &how, output_buffer &out)
{
    const roman::natural_reading reading{how.ignore_case};
    std::string key;
    if (how.keys) {
        const bool ok = read_lines(names, count, how.terminator, &out, [&](std::string_view line) {
            key.clear();
            roman::append_natural_key(key, line, reading);
            key += '\t';
            put(out, key.data(), key.size());
            put(out, line.data(), line.size());
            put(out, &how.terminator, 1);
        });
        return ok ? 0 : 1;
    }

    std::string lines, keys;
    std::vector<held_line> held;
    const bool ok = read_lines(names, count, how.terminator, nullptr, [&](std::string_view line) {
        held.push_back({lines.size(), line.size(), 0, 0});
        lines.append(line);
    });
    if (how.unique) {
        // The first of each, in the order read.
        std::vector<held_line> first;
        const auto keep = [&](auto &seen) {
            for (const held_line &h : held)
                if (seen.insert(std::string_view(lines).substr(h.line, h.line_size)).second)
                    first.push_back(h);
        };
        if (how.ignore_case) {
            std::unordered_set<std::string_view, folded_hash, folded_equal> seen;
            keep(seen);
        } else {
            std::unordered_set<std::string_view> seen;
            keep(seen);
        }
        held.swap(first);
    }
    for (held_line &h : held) {
        h.key = keys.size();
        roman::append_natural_key(keys, std::string_view(lines).substr(h.line, h.line_size), reading);
        h.key_size = keys.size() - h.key;
    }
    const std::string_view all_keys(keys);
    // The keys are a total order: only identical lines have the same one,
    // so that the order is stable whichever way it goes.
    std::sort(held.begin(), held.end(), [&](const held_line &a, const held_line &b) {
        const std::string_view ka = all_keys.substr(a.key, a.key_size), kb = all_keys.substr(b.key, b.key_size);
        return how.reverse ? kb < ka : ka < kb;
    });
    for (const held_line &h : held) {
        put(out, lines.data() + h.line, h.line_size);
        put(out, &how.terminator, 1);
    }
    return ok ? 0 : 1;
}
