/*
 * Turns the text of a document into typed values by matching each JSON entry against a schema
 * taken beforehand. SchemaOf reads the current values through the configuration, whereas
 * ParseRemoteConfigDocument works from its arguments alone and so can run on another thread. Its
 * failures leave through RefusedRemoteConfigDocument, which carries a problem and no values, so a
 * caller gets the whole document or none of it.
 */
#include "framework/analytics/RemoteConfigDocument.h"

#include "framework/analytics/FirebaseRemoteConfigBase.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace OrvaneSDKSlim
{
namespace
{

using Json = nlohmann::json;

// The variant's index picks the name, so the list must keep the order of the kinds in
// FirebaseValue.
const char* KindName(const FirebaseValue& i_Example)
{
    static constexpr const char* k_Names[] = {"true or false", "a whole number", "a number", "a text"};
    return k_Names[i_Example.index()];
}

// The JSON value as the kind of the example, or nothing when it is not of that kind.
std::optional<FirebaseValue> ValueOfKind(const Json& i_Value, const FirebaseValue& i_Example)
{
    // The case numbers are positions in FirebaseValue; reordering that variant would change which
    // JSON kind each key accepts.
    switch (i_Example.index())
    {
    case 0:
        if (i_Value.is_boolean())
            return FirebaseValue(i_Value.get<bool>());
        return std::nullopt;
    case 1:
        // The library holds 2.0 as a floating-point number, so it is refused here while 2 passes.
        if (i_Value.is_number_integer())
        {
            const auto number = i_Value.get<std::int64_t>();
            // A number above the signed 64-bit range would wrap when read as int64:
            // 18446744073709551615 turns into -1 and would pass the range check below, so the
            // unsigned value is compared first.
            if (i_Value.is_number_unsigned() &&
                i_Value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max())
                return FirebaseValue(static_cast<std::int32_t>(number));
        }
        return std::nullopt;
    case 2:
        // Whole numbers count too, so 3 is taken as 3.0.
        if (i_Value.is_number())
        {
            const double number = i_Value.get<double>();
            // Checked before narrowing: 1e39 is finite as a double but lies beyond the largest
            // float, about 3.4e38, so it is refused.
            if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
                return FirebaseValue(static_cast<float>(number));
        }
        return std::nullopt;
    default:
        if (i_Value.is_string())
            return FirebaseValue(i_Value.get<std::string>());
        return std::nullopt;
    }
}

// At most 40 characters of a text from the document, for a log line.
std::string Shortened(std::string i_Text)
{
    constexpr std::size_t k_Shown = 40;
    if (i_Text.size() > k_Shown)
        i_Text = i_Text.substr(0, k_Shown) + "...";
    return i_Text;
}

// A key from the document in JSON quotes and escapes, so that no character of it can break the line.
std::string Quoted(const std::string& i_Key)
{
    // Escaping comes before shortening, so the quotes and backslashes count towards the 40
    // characters, and a key that is cut loses its closing quote.
    return Shortened(Json(i_Key).dump());
}

const FirebaseValue* ExampleOf(const RemoteConfigSchema& i_Schema, std::string_view i_Key)
{
    const auto found = std::find_if(i_Schema.begin(), i_Schema.end(),
                                    [i_Key](const auto& i_Entry) { return i_Entry.first == i_Key; });
    return found != i_Schema.end() ? &found->second : nullptr;
}

} // namespace

RemoteConfigSchema SchemaOf(FirebaseRemoteConfigBase& i_Config)
{
    RemoteConfigSchema schema;
    for (FirebaseValueBase* const value : i_Config.Values())
        schema.emplace_back(value->StoredKey(), value->EffectiveValue());
    return schema;
}

RemoteConfigDocument RefusedRemoteConfigDocument(std::string i_Problem)
{
    RemoteConfigDocument document;
    document.Problem = std::move(i_Problem);
    return document;
}

RemoteConfigDocument ParseRemoteConfigDocument(std::string_view i_Text, const RemoteConfigSchema& i_Schema)
{
    if (i_Text.size() > k_MaxRemoteConfigBytes)
        return RefusedRemoteConfigDocument(
            fmt::format("the document is over {} bytes", k_MaxRemoteConfigBytes));
    // With exceptions turned off, a syntax error or an empty text comes back as a discarded value
    // instead of a throw.
    const Json root = Json::parse(i_Text, nullptr, false);
    if (root.is_discarded())
        return RefusedRemoteConfigDocument("the document is not JSON");
    if (!root.is_object())
        return RefusedRemoteConfigDocument("the document is not a JSON object of key -> value");

    // An empty object passes through the loop untouched and is accepted with no values.
    RemoteConfigDocument document;
    for (const auto& [key, value] : root.items())
    {
        const FirebaseValue* const example = ExampleOf(i_Schema, key);
        if (example == nullptr)
            return RefusedRemoteConfigDocument(fmt::format("{} is not a remote value", Quoted(key)));
        // For an int key, the text "2" gives nothing here, and the return below drops the entries
        // already gathered.
        std::optional<FirebaseValue> typed = ValueOfKind(value, *example);
        if (!typed)
            return RefusedRemoteConfigDocument(fmt::format("{} must be {}, not {}", Quoted(key),
                                                           KindName(*example), Shortened(value.dump())));
        document.Values.emplace_back(key, std::move(*typed));
    }
    return document;
}

} // namespace OrvaneSDKSlim
