/*
 * Keeps the component types that files may name, found by name or by C++ type. Add is the one way
 * in, and it leaves both indexes pointing at the same stored record, which is never removed, so
 * pointers from Find stay good.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Lumo::Engine
{

namespace
{
struct Tables
{
    // Held by pointer so that a record keeps its address as the vector grows; both maps point to
    // it, and the keys of ByName view its Name.
    std::vector<std::unique_ptr<ComponentType>> Types;
    std::unordered_map<std::string_view, const ComponentType*> ByName;
    std::unordered_map<std::type_index, const ComponentType*> ByType;
};

Tables& Registered()
{
    static Tables s_Tables;
    return s_Tables;
}
} // namespace

void ComponentRegistry::Add(ComponentType i_Type)
{
    const ComponentType* const byName = Find(i_Type.Name);
    const ComponentType* const byType = Find(i_Type.Type);
    // Both lookups giving one record means the same pair was registered before, so registration
    // functions can run again.
    if (byName != nullptr && byName == byType)
        return;
    // Either the name belongs to another type or the type has another name. When both are so, the
    // message speaks of the name.
    if (byName != nullptr || byType != nullptr)
    {
        Log::Error("The component type '{}' cannot be registered: {} is registered already.", i_Type.Name,
                   byName != nullptr ? std::string("that name")
                                     : fmt::format("the type (as '{}')", byType->Name));
        return;
    }
    Tables& tables = Registered();
    tables.Types.push_back(std::make_unique<ComponentType>(std::move(i_Type)));
    const ComponentType* const added = tables.Types.back().get();
    // The key must view the stored record's Name, not i_Type.Name, which has been moved from and
    // ends with this call.
    tables.ByName.emplace(added->Name, added);
    tables.ByType.emplace(added->Type, added);
}

const ComponentType* ComponentRegistry::Find(std::string_view i_Name)
{
    const auto& byName = Registered().ByName;
    const auto found = byName.find(i_Name);
    return found == byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index i_Type)
{
    const auto& byType = Registered().ByType;
    const auto found = byType.find(i_Type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& type : Registered().Types)
        names.push_back(type->Name);
    // Types is in registration order, which would make messages depend on the order modules
    // register in.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Lumo::Engine
