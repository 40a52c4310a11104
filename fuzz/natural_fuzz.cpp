// Checks, for arbitrary bytes cut into lines at each line feed, the laws of
// the natural order of <romtol/natural.hpp>, with and without ignore_case:
// antisymmetric, equal only for equal bytes, transitive over every three
// lines, the keys' byte order the same, no NUL, tab or line feed in a key;
// and romtol_natcmp() as natural_compare().
#include <romtol/natural.hpp>
#include <romtol.h>

#include "oracle.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

int sign(std::strong_ordering o)
{
    return o < 0 ? -1 : o > 0 ? 1 : 0;
}

int sign(int n)
{
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at <= size && lines.size() < 12;) {
        const std::size_t end = std::min(text.find('\n', at), size);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    for (const bool ignore_case : {false, true}) {
        const roman::natural_reading how{ignore_case};
        std::vector<std::string> keys;
        for (const std::string_view line : lines) {
            keys.push_back(roman::natural_key(line, how));
            check(keys.back().find_first_of(std::string_view("\0\t\n", 3)) == std::string::npos, "no NUL, tab or line feed in a key");
        }
        const std::size_t n = lines.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                const int order = sign(roman::natural_compare(lines[i], lines[j], how));
                check(order == -sign(roman::natural_compare(lines[j], lines[i], how)), "antisymmetric");
                check((order == 0) == (lines[i] == lines[j]), "equal only for equal bytes");
                check(order == sign(keys[i].compare(keys[j])), "the keys' byte order");
                if (!ignore_case && lines[i].find('\0') == std::string_view::npos &&
                    lines[j].find('\0') == std::string_view::npos) {
                    const std::string a(lines[i]), b(lines[j]);
                    check(sign(romtol_natcmp(a.c_str(), b.c_str())) == order, "romtol_natcmp as natural_compare");
                }
                for (std::size_t k = 0; k < n; ++k)
                    if (order < 0 && roman::natural_compare(lines[j], lines[k], how) < 0)
                        check(roman::natural_compare(lines[i], lines[k], how) < 0, "transitive");
            }
    }
    return 0;
}
