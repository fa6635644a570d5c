/*
 * Turns a screen's run-time type into its registry name, with the type name as fallback.
 */
#include "framework/ui/menus/ScreenClassName.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/TypeName.h"

#include <typeindex>

namespace OrvaneSDKSlim::MenuManagerV1
{

std::string ScreenClassName(const std::type_info& i_Type)
{
    if (const Lumo::Engine::ComponentType* const registered =
            Lumo::Engine::ComponentRegistry::Find(std::type_index(i_Type)))
        return registered->Name;
    const std::string full = FullTypeName(i_Type);
    // Cuts after the last dot: "A.B.Screen_X" gives "Screen_X"; a name without a dot stays whole.
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace OrvaneSDKSlim::MenuManagerV1
