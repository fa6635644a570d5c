/*
 * Names a type for messages, preferring the registered component name and falling back to the
 * demangled C++ name.
 */
#include "engine/assets/TypeNames.h"

#include "engine/assets/ComponentRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Lumo::Engine
{

std::string TypeNameOf(std::type_index i_Type)
{
    if (const ComponentType* const registered = ComponentRegistry::Find(i_Type))
        return registered->Name;
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : i_Type.name();
    // Messages are for designers: drop the namespaces.
    const std::size_t colons = name.rfind("::");
    // "Lumo::Engine::GameObject" becomes "GameObject".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace Lumo::Engine
