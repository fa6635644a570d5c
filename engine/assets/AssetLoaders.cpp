#include "engine/assets/AssetLoaders.h"

#include "engine/assets/Template.h"
#include "engine/assets/TypeNames.h"

#include <unordered_map>

namespace Lumo::Engine
{

namespace
{
struct Registered
{
    std::string KindName;
    AssetLoaders::UntypedLoader Loader;
};

std::unordered_map<std::type_index, Registered>& Loaders()
{
    static std::unordered_map<std::type_index, Registered> s_Loaders;
    return s_Loaders;
}
} // namespace

void AssetLoaders::RegisterUntyped(std::type_index i_Type, std::string_view i_KindName,
                                   UntypedLoader i_Loader)
{
    // The first registration stays, so module registration functions may run more than once.
    Loaders().try_emplace(i_Type, Registered{std::string(i_KindName), std::move(i_Loader)});
}

const AssetLoaders::UntypedLoader* AssetLoaders::Find(std::type_index i_Type)
{
    const auto found = Loaders().find(i_Type);
    return found == Loaders().end() ? nullptr : &found->second.Loader;
}

std::string AssetLoaders::KindName(std::type_index i_Type)
{
    if (i_Type == typeid(Template)) // the database's own kind, loaded without a registered loader
        return "template";
    const auto found = Loaders().find(i_Type);
    return found == Loaders().end() ? TypeNameOf(i_Type) : found->second.KindName;
}

} // namespace Lumo::Engine
