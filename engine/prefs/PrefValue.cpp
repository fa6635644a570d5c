/*
 * Converts preference values to and from text. Parsing tries a number first by stripping one
 * leading plus sign, then requires the conversion to use up the whole text; without a requested
 * type it falls from integer to float to string, so it always yields a value. Formatting goes the
 * other way and marks whole floats, so that an untyped read does not take them for integers. A
 * string that looks like a number, such as "5", comes back as a string only when the caller asks
 * for that type.
 */
#include "engine/prefs/PrefValue.h"

#include "engine/core/FromChars.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <system_error>
#include <type_traits>

namespace Lumo::Engine
{

namespace
{
// PrefEntry::Type casts the variant's index straight to PrefType, so reordering either list alone
// must fail to compile here.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrefType::Int), PrefValue>,
                             std::int32_t>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrefType::Float), PrefValue>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(PrefType::String), PrefValue>,
                   std::string>);

// "+5" reads as 5, but "+-5" and a lone "+" stay text.
std::string_view WithoutPlusSign(std::string_view i_Text)
{
    // Without the sign check, "+-5" would lose its plus and read as -5.
    if (i_Text.size() >= 2 && i_Text[0] == '+' && i_Text[1] != '-' && i_Text[1] != '+')
        return i_Text.substr(1);
    return i_Text;
}

template <typename Number> std::optional<Number> ParseWhole(std::string_view i_Text)
{
    const std::string_view text = WithoutPlusSign(i_Text);
    Number value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // A number followed by anything else is refused: "12abc" stops at 'a', short of the end.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<PrefValue> ParseInt(std::string_view i_Text)
{
    const std::optional<std::int32_t> value = ParseWhole<std::int32_t>(i_Text);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

std::optional<PrefValue> ParseFloat(std::string_view i_Text, bool i_FiniteOnly)
{
    const std::optional<float> value = ParseWhole<float>(i_Text);
    if (!value || std::isnan(*value) || (i_FiniteOnly && std::isinf(*value)))
        return std::nullopt;
    return PrefValue(*value);
}
} // namespace

std::string_view PrefTypeName(PrefType i_Type)
{
    switch (i_Type)
    {
    case PrefType::Int:
        return "int";
    case PrefType::Float:
        return "float";
    case PrefType::String:
        return "string";
    }
    return "?";
}

std::optional<PrefValue> ParsePrefValue(std::string_view i_Text, std::optional<PrefType> i_Type)
{
    if (!i_Type)
    {
        // Int goes first because "3" would also parse as a float; "2147483648" exceeds 32 bits and
        // becomes a float.
        if (std::optional<PrefValue> integer = ParseInt(i_Text))
            return integer;
        // Finite only, so an untyped "inf" stays a string.
        if (std::optional<PrefValue> real = ParseFloat(i_Text, true))
            return real;
        return PrefValue(std::string(i_Text));
    }
    switch (*i_Type)
    {
    case PrefType::Int:
        return ParseInt(i_Text);
    case PrefType::Float:
        return ParseFloat(i_Text, false);
    case PrefType::String:
        return PrefValue(std::string(i_Text));
    }
    return std::nullopt;
}

std::string FormatPrefValue(const PrefValue& i_Value)
{
    if (const auto* integer = std::get_if<std::int32_t>(&i_Value))
        return fmt::format("{}", *integer);
    if (const auto* real = std::get_if<float>(&i_Value))
    {
        std::string text = fmt::format("{}", *real);
        // 3.0f formats as "3" and becomes "3.0"; "1e+20" and "inf" are left alone.
        if (std::isfinite(*real) && text.find_first_of(".e") == std::string::npos)
            text += ".0";
        return text;
    }
    return std::get<std::string>(i_Value);
}

} // namespace Lumo::Engine
