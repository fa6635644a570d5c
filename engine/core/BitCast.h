#pragma once
// std::bit_cast for both toolchains: the libc++ 13 of the browser build lacks it, but both
// compilers have the builtin it is made of.

#include <bit>
#include <type_traits>

namespace Lumo::Engine
{

template <typename To, typename From> constexpr To BitCast(const From& i_Value) noexcept
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(i_Value);
#else
    return __builtin_bit_cast(To, i_Value);
#endif
}

} // namespace Lumo::Engine
