/*
 * Builds event parameters and writes them out as JSON text. The factories start from an empty
 * record, set the key and go through the matching setter, which resets the previous value, so a
 * record filled this way has exactly one flag set. EventJson reads those flags to choose how a
 * value is written, and uses JsonQuoted for keys and strings.
 */
#include "framework/analytics/kv.h"

#include <cmath>
#include <fmt/format.h>

namespace OrvaneSDKSlim
{

kv kv::String(std::string_view i_Key, std::string_view i_Value)
{
    kv record;
    record.key = i_Key;
    record.SetValueString(i_Value);
    return record;
}

kv kv::Long(std::string_view i_Key, std::int64_t i_Value)
{
    kv record;
    record.key = i_Key;
    record.SetValueLong(i_Value);
    return record;
}

kv kv::Double(std::string_view i_Key, double i_Value)
{
    kv record;
    record.key = i_Key;
    record.SetValueDouble(i_Value);
    return record;
}

// Resetting the flags matters most: EventJson tests them in a fixed order, so a stale IsLong would
// hide a newly set string. The key is kept.
void kv::clearValues()
{
    valueString.clear();
    valueLong = 0;
    valueDouble = 0.0;
    IsString = false;
    IsLong = false;
    IsDouble = false;
}

void kv::SetValueString(std::string_view i_Value)
{
    clearValues();
    valueString = i_Value;
    IsString = true;
}

void kv::SetValueLong(std::int64_t i_Value)
{
    clearValues();
    valueLong = i_Value;
    IsLong = true;
}

void kv::SetValueDouble(double i_Value)
{
    clearValues();
    valueDouble = i_Value;
    IsDouble = true;
}

std::string JsonQuoted(std::string_view i_Text)
{
    std::string quoted = "\"";
    for (const char character : i_Text)
    {
        switch (character)
        {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(character) < 0x20)
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
            else
                quoted += character;
        }
    }
    return quoted + '"';
}

std::string EventJson(std::span<const kv> i_Parameters)
{
    std::string json = "{";
    for (const kv& parameter : i_Parameters)
    {
        // Only the opening brace is there before the first parameter, so a longer text means a
        // comma is due.
        if (json.size() > 1)
            json += ',';
        json += JsonQuoted(parameter.key);
        json += ':';
        // A record without any flag falls through to the last branch and is written as a string.
        if (parameter.IsLong)
            json += fmt::format("{}", parameter.valueLong);
        else if (parameter.IsDouble)
            json += std::isfinite(parameter.valueDouble) ? fmt::format("{}", parameter.valueDouble) : "null";
        else
            json += JsonQuoted(parameter.valueString);
    }
    return json + '}';
}

} // namespace OrvaneSDKSlim
