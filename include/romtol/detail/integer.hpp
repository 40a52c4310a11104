// The integer types that the conversions take: every integral type but bool
// and the character types.
#ifndef ROMTOL_DETAIL_INTEGER_HPP
#define ROMTOL_DETAIL_INTEGER_HPP

#include <concepts>

namespace roman::detail {

template <class T>
concept character_type = std::same_as<T, wchar_t> || std::same_as<T, char16_t> ||
                         std::same_as<T, char32_t>
#ifdef __cpp_char8_t
                         || std::same_as<T, char8_t>
#endif
    ;

template <class T>
concept integer = std::integral<T> && !std::same_as<T, bool> && !character_type<T>;

} // namespace roman::detail

#endif
