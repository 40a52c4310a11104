// The integer types that the conversions take: every integral type but bool
// and the character types.
#ifndef ROMTOL_DETAIL_INTEGER_HPP
#define ROMTOL_DETAIL_INTEGER_HPP

#include <concepts>
#include <type_traits>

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

// from as a To, with no cast where the types are one: a user's
// -Wuseless-cast would see it.
template <class To, class From>
constexpr To as(From from) noexcept
{
    if constexpr (std::is_same_v<To, From>)
        return from;
    else
        return static_cast<To>(from);
}

} // namespace roman::detail

#endif
