/*
 * Demangles a compiler type name and rewrites its scope separators as dots, falling back to the
 * raw name when demangling fails.
 */
#include "framework/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace OrvaneSDKSlim
{

std::string FullTypeName(const std::type_info& i_Type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free; full is
    // only a view into it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, &status), &std::free);
    const std::string_view full = status == 0 && demangled != nullptr ? demangled.get() : i_Type.name();
    // "A::B::C" -> "A.B.C", built by appending (in-place replace trips a g++ 12 -Wrestrict bug).
    std::string name;
    name.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        if (full.compare(i, 2, "::") == 0)
        {
            name += '.';
            ++i;
        }
        else
            name += full[i];
    }
    return name;
}

} // namespace OrvaneSDKSlim
