#pragma once
// One parameter of an analytics event: a key with a string, a whole number or a decimal value. The
// analytics manager builds lists of them for its events; EventJson turns a list into the JSON
// object the outbox stores.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

struct kv
{
    std::string key;
    bool IsString = false;
    std::string valueString;
    bool IsLong = false;
    std::int64_t valueLong = 0;
    bool IsDouble = false;
    double valueDouble = 0.0;

    static kv String(std::string_view i_Key, std::string_view i_Value);
    static kv Long(std::string_view i_Key, std::int64_t i_Value);
    static kv Double(std::string_view i_Key, double i_Value);

    // Each clears all three values first, then sets its own and its flag.
    void SetValueString(std::string_view i_Value);
    void SetValueLong(std::int64_t i_Value);
    void SetValueDouble(double i_Value);

private:
    void clearValues();
};

// {"key": value, ...} in list order; strings escaped, doubles in their shortest form (a value that is
// not finite is written as null, which JSON has instead).
std::string EventJson(std::span<const kv> i_Parameters);
// The text as a JSON string, quotes included.
std::string JsonQuoted(std::string_view i_Text);

} // namespace OrvaneSDKSlim
