#pragma once
// The values the preferences store holds (32-bit integers, floats and strings) and their text form.
// The store keeps them as they are; the `lumo prefs` tool and the design tools read and print them
// through ParsePrefValue and FormatPrefValue, so that what a tool prints reads back as the same value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Lumo::Engine
{

// In the order of the PrefValue alternatives.
enum class PrefType
{
    Int,
    Float,
    String
};

using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefEntry
{
    std::string Key;
    PrefValue Value;

    PrefType Type() const { return static_cast<PrefType>(Value.index()); }
};

// "int", "float" or "string", as the tools print them.
std::string_view PrefTypeName(PrefType i_Type);
// The value a text names. With a type: Int takes a whole decimal 32-bit integer, Float a decimal
// float within range (or inf/-inf, never NaN), String any text; nothing when the text does not fit.
// Without a type: Int when the text fits Int, else Float when it is a finite float, else String.
// An optional leading '+' is accepted on numbers; nothing else around them (no spaces).
std::optional<PrefValue> ParsePrefValue(std::string_view i_Text,
                                        std::optional<PrefType> i_Type = std::nullopt);

// The text ParsePrefValue reads back as the same value: integers in decimal, floats in their
// shortest exact form with a ".0" added to whole numbers (so "3.0" stays a float), strings as they are.
std::string FormatPrefValue(const PrefValue& i_Value);

} // namespace Lumo::Engine
