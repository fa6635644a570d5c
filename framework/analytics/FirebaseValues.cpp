/*
 * Reads and writes the four kinds of remote value through the preferences store, and turns any of
 * them into text. Each getter passes its default along as the store's fallback and keeps no copy
 * of the answer.
 */
#include "framework/analytics/FirebaseValues.h"

#include "framework/core/Prefs.h"

#include <fmt/core.h>

namespace OrvaneSDKSlim
{

std::string FirebaseValueText(const FirebaseValue& i_Value)
{
    if (const bool* const flag = std::get_if<bool>(&i_Value))
        return *flag ? "true" : "false";
    if (const std::string* const text = std::get_if<std::string>(&i_Value))
        return *text;
    // Only an int or a float gets here at run time, though the lambda has to compile for all four
    // kinds.
    return std::visit([](const auto& i_Number) { return fmt::format("{}", i_Number); }, i_Value);
}

bool FirebaseBoolValue::Value() const
{
    // The default goes in as 1 or 0 so that it passes the same comparison as a stored number.
    return Prefs::GetInt(Key, m_DefaultValue ? 1 : 0) == 1;
}

bool FirebaseBoolValue::SetValue(const bool& i_Value)
{
    return Prefs::SetInt(Key, i_Value ? 1 : 0);
}

std::int32_t FirebaseIntValue::Value() const
{
    return Prefs::GetInt(Key, m_DefaultValue);
}

bool FirebaseIntValue::SetValue(const std::int32_t& i_Value)
{
    return Prefs::SetInt(Key, i_Value);
}

float FirebaseFloatValue::Value() const
{
    return Prefs::GetFloat(Key, m_DefaultValue);
}

bool FirebaseFloatValue::SetValue(const float& i_Value)
{
    return Prefs::SetFloat(Key, i_Value);
}

std::string FirebaseStringValue::Value() const
{
    return Prefs::GetString(Key, m_DefaultValue);
}

bool FirebaseStringValue::SetValue(const std::string& i_Value)
{
    return Prefs::SetString(Key, i_Value);
}

} // namespace OrvaneSDKSlim
