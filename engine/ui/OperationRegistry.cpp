/*
 * Keeps one process-wide map from an operation's full name to its parameter kind and function
 * pointers, and turns a binding's text into the typed argument those pointers take. Add fills the
 * map and Find reads it, while ParseArgument works without it.
 */
#include "engine/ui/OperationRegistry.h"

#include "engine/core/FromChars.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <map>

namespace Lumo::Engine
{

namespace
{
// Entries are never erased and map nodes do not move, so a pointer returned by Find stays valid
// through later Adds.
std::map<std::string, Operation, std::less<>>& Table()
{
    static std::map<std::string, Operation, std::less<>> s_Table;
    return s_Table;
}

template <typename Number> std::optional<Number> ReadNumber(std::string_view i_Text)
{
    Number value{};
    const char* const end = i_Text.data() + i_Text.size();
    const auto [stop, error] = FromChars(i_Text.data(), end, value);
    // The whole text must be consumed: "12x" stops at the x and gives none, not 12.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
} // namespace

void OperationRegistry::Add(Operation i_Operation)
{
    const auto [found, added] = Table().try_emplace(i_Operation.FullName, i_Operation);
    // try_emplace leaves an existing entry untouched. Repeating the same registration yields the
    // same two pointers and passes silently; only a differing one is logged.
    if (!added && (found->second.Call != i_Operation.Call || found->second.Find != i_Operation.Find))
        Log::Error("interface: operation '{}' is registered twice; the first registration stays",
                   i_Operation.FullName);
}

const Operation* OperationRegistry::Find(std::string_view i_FullName)
{
    const auto found = Table().find(i_FullName);
    return found != Table().end() ? &found->second : nullptr;
}

std::optional<OperationArgument> OperationRegistry::ParseArgument(OperationParameter i_Parameter,
                                                                  std::string_view i_Text)
{
    switch (i_Parameter)
    {
    case OperationParameter::None:
        if (!i_Text.empty())
            return std::nullopt;
        return OperationArgument{};
    case OperationParameter::Bool:
        if (i_Text == "true")
            return OperationArgument{true};
        if (i_Text == "false")
            return OperationArgument{false};
        return std::nullopt;
    case OperationParameter::Int:
        if (const std::optional<std::int32_t> value = ReadNumber<std::int32_t>(i_Text))
            return OperationArgument{*value};
        return std::nullopt;
    case OperationParameter::Float:
        // Text such as "inf" or "nan" can read as a float, so non-finite values are refused
        // separately.
        if (const std::optional<float> value = ReadNumber<float>(i_Text); value && std::isfinite(*value))
            return OperationArgument{*value};
        return std::nullopt;
    case OperationParameter::String:
        return OperationArgument{std::string(i_Text)};
    }
    return std::nullopt;
}

} // namespace Lumo::Engine
