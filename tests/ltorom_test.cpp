// ltorom() into every buffer size, against the tests' numeral writer, and
// its quick path for the classic numerals to 3999 against its general path.
#include <romtol.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "numeral_writer.hpp"

namespace {

// A buffer a few bytes longer than any size tried, filled with '#' so that
// a byte written past what ltorom() may write shows.
using buffer = std::array<char, 24>;
constexpr std::size_t max_size = 20;

struct written {
    std::size_t length;
    int error;
    buffer bytes;
};

written write(long value, std::size_t size, int flags)
{
    written w{};
    w.bytes.fill('#');
    errno = 4711;
    w.length = ltorom(w.bytes.data(), size, value, flags);
    w.error = errno;
    return w;
}

TEST(ltorom, writes_every_numeral_to_3999_into_every_buffer_size)
{
    for (const int flags : {0, ROMTOL_LOWER}) {
        for (int value = 1; value <= 3999; ++value) {
            const std::string numeral = write_numeral(value, flags == 0);
            for (std::size_t size = 0; size <= max_size; ++size) {
                const written w = write(value, size, flags);
                buffer expected;
                expected.fill('#');
                if (numeral.size() < size)
                    std::memcpy(expected.data(), numeral.c_str(), numeral.size() + 1);
                else if (size > 0)
                    expected[0] = '\0'; // no letter on a short buffer
                ASSERT_EQ(w.length, numeral.size()) << value << " size " << size << " flags " << flags;
                ASSERT_EQ(w.bytes, expected) << value << " size " << size << " flags " << flags;
                ASSERT_EQ(w.error, 4711) << "errno untouched: " << value << " size " << size;
            }
            ASSERT_EQ(ltorom(nullptr, 0, value, flags), numeral.size()) << value;
        }
    }
}

// ROMTOL_ZERO changes nothing from 1 on, and takes the general path: for
// every value of the quick path and around its ends, and every size, both
// return, write and leave errno alike.
TEST(ltorom, the_quick_path_writes_what_the_general_path_writes)
{
    const auto check = [](long value) {
        for (const int flags : {0, ROMTOL_LOWER}) {
            for (std::size_t size = 0; size <= max_size; ++size) {
                const written quick = write(value, size, flags);
                const written general = write(value, size, flags | ROMTOL_ZERO);
                ASSERT_EQ(quick.length, general.length) << value << " size " << size << " flags " << flags;
                ASSERT_EQ(quick.bytes, general.bytes) << value << " size " << size << " flags " << flags;
                ASSERT_EQ(quick.error, general.error) << value << " size " << size << " flags " << flags;
            }
        }
    };
    for (long value = 1; value <= 4010; ++value)
        check(value);
    for (const long value : {-1L, 9999L, 65536L, LONG_MAX})
        check(value);
}

// The quick path tests the flags and the value at once: a flag other than
// ROMTOL_LOWER with a value that, offset by that flag, would fall in 1 to
// 3999 (or a value just outside it) takes the general path, which writes no
// numeral for a negative value (EDOM) and none for an unknown flag (EINVAL).
TEST(ltorom, other_flags_never_take_the_quick_path)
{
    static constexpr struct {
        int flags;
        int error;
    } rows[] = {{ROMTOL_UNICODE, EDOM},
                {ROMTOL_UNICODE | ROMTOL_LOWER, EDOM},
                {ROMTOL_CONCISE(1), EDOM},
                {ROMTOL_VINCULUM, EDOM},
                {ROMTOL_APOSTROPHUS | ROMTOL_LOWER, EDOM},
                {0x1000, EINVAL},
                {1 << 30, EINVAL},
                {INT_MIN, EINVAL},
                {-2, EINVAL}};
    for (const auto &row : rows) {
        const long offset = static_cast<long>(static_cast<unsigned>(row.flags & ~ROMTOL_LOWER)) << 12;
        for (const long value : {1 - offset, 14 - offset, 3999 - offset, -offset, 4000 - offset}) {
            if (value > 0 && row.error == EDOM)
                continue; // a numeral of its own in that spelling
            const written w = write(value, 16, row.flags);
            EXPECT_EQ(w.length, 0u) << value << " flags " << row.flags;
            EXPECT_EQ(w.error, row.error) << value << " flags " << row.flags;
            EXPECT_EQ(w.bytes[0], '\0') << value << " flags " << row.flags;
        }
    }
}

} // namespace
