#pragma once
// std::from_chars for every number type on both toolchains. The libc++ 13 of the browser build
// has it for integers only; there floating-point text goes through strtof/strtod, with the same
// rules as from_chars: no leading space, plus sign or hexadecimal prefix, the value left as it
// was when the text is no number or out of range. Both round correctly, so a text reads as the
// same number in either build.

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace Lumo::Engine
{

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
inline constexpr bool k_LibraryReadsFloats = false;
#else
inline constexpr bool k_LibraryReadsFloats = true;
#endif

template <typename T> std::from_chars_result FromChars(const char* i_First, const char* i_Last, T& o_Value)
{
    if constexpr (!std::is_floating_point_v<T> || k_LibraryReadsFloats)
        return std::from_chars(i_First, i_Last, o_Value);
    else
    {
        const std::from_chars_result invalid{i_First, std::errc::invalid_argument};
        const char* digits = i_First != i_Last && *i_First == '-' ? i_First + 1 : i_First;
        if (digits == i_Last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
            return invalid;
        if (digits + 1 < i_Last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        {
            // from_chars reads the 0 alone and stops at the x.
            o_Value = static_cast<T>(digits == i_First ? 0.0 : -0.0);
            return {digits + 1, std::errc{}};
        }
        const std::string text(i_First, i_Last);
        char* end = nullptr;
        errno = 0;
        T value{};
        if constexpr (std::is_same_v<T, float>)
            value = std::strtof(text.c_str(), &end);
        else
            value = static_cast<T>(std::strtod(text.c_str(), &end));
        if (end == text.c_str())
            return invalid;
        const char* const stop = i_First + (end - text.c_str());
        if (errno == ERANGE)
            return {stop, std::errc::result_out_of_range};
        o_Value = value;
        return {stop, std::errc{}};
    }
}

} // namespace Lumo::Engine
