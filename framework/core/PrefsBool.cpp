/*
 * Stores booleans as integers through Prefs; a stored 2 reads as false even when the caller's
 * default is true.
 */
#include "framework/core/PrefsBool.h"

#include "framework/core/Prefs.h"

namespace OrvaneSDKSlim
{

bool PrefsBool::GetBool(std::string_view i_Key, bool i_Default)
{
    if (!Prefs::HasKey(i_Key))
        return i_Default;
    return Prefs::GetInt(i_Key) == 1;
}

bool PrefsBool::SetBool(std::string_view i_Key, bool i_State)
{
    return Prefs::SetInt(i_Key, i_State ? 1 : 0);
}

} // namespace OrvaneSDKSlim
