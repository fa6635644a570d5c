#pragma once
// The name a screen class is registered under in the menu registry: the name the component
// registry knows the type by (the name templates use, without namespace, "Screen_GDPR"); for a
// type that was never registered, the last part of its full type name.

#include <string>
#include <typeinfo>

namespace OrvaneSDKSlim::MenuManagerV1
{

std::string ScreenClassName(const std::type_info& i_Type);

template <typename T> std::string ScreenClassName()
{
    return ScreenClassName(typeid(T));
}

} // namespace OrvaneSDKSlim::MenuManagerV1
