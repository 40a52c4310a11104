// roman::numeral for std::ostream: std::cout << roman::numeral{1994} writes
// MCMXCIV, in capitals, padded to the stream's width() with its fill(), on
// the left unless std::left is set, as a string would be. A value below 1,
// which has no numeral, writes nothing and sets failbit. For small letters,
// use the formatters of <romtol/fmt.hpp> or <romtol/format.hpp>.
#ifndef ROMTOL_OSTREAM_HPP
#define ROMTOL_OSTREAM_HPP

#include <romtol/numeral_format.hpp>
#include <romtol/roman.hpp>

#include <cstddef>
#include <iterator>
#include <ostream>

namespace roman {

inline std::ostream &operator<<(std::ostream &os, numeral n)
{
    if (n.value() == 0) {
        os.setstate(std::ios_base::failbit);
        return os;
    }
    const std::ostream::sentry ok(os);
    if (!ok)
        return os;
    numeral_format options;
    options.fill[0] = os.fill();
    options.align = (os.flags() & std::ios_base::adjustfield) == std::ios_base::left ? '<' : '>';
    options.width = os.width() > 0 ? static_cast<std::size_t>(os.width()) : 0;
    os.width(0);
    const std::ostreambuf_iterator<char> end =
        detail::write_formatted_numeral(std::ostreambuf_iterator<char>(os), n.value(), options);
    if (end.failed())
        os.setstate(std::ios_base::badbit);
    return os;
}

} // namespace roman

#endif
