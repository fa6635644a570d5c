#pragma once
// Booleans in the preferences store, which holds only numbers and text: true is the integer 1,
// false 0, and any other stored number reads as false.

#include <string_view>

namespace OrvaneSDKSlim
{

class PrefsBool
{
public:
    // The default when the key is absent; otherwise whether the stored integer is 1.
    static bool GetBool(std::string_view i_Key, bool i_Default);
    static bool SetBool(std::string_view i_Key, bool i_State);
};

} // namespace OrvaneSDKSlim
