#pragma once
// The full name of a type as designers and stored keys spell it: namespaces included, joined by
// dots ("OrvaneSDKSlim.StorageManager", "Lumo.Game.Data.SkinsPlayerData"). Singletons name their
// objects with it and stores build keys from it, so it must not depend on the compiler's mangling.

#include <string>
#include <typeinfo>

namespace OrvaneSDKSlim
{

// The dotted full name of a type given by its type_info.
std::string FullTypeName(const std::type_info& i_Type);

template <typename T> const std::string& FullTypeName()
{
    static const std::string s_Name = FullTypeName(typeid(T));
    return s_Name;
}

} // namespace OrvaneSDKSlim
