/*
 * Maps places in the assets folder to the type used to load what lies there. Folders and single
 * files share one sorted table, told apart only by a folder's trailing slash, and Find tries the
 * whole path before cutting it back folder by folder.
 */
#include "engine/assets/AssetKinds.h"

#include "engine/assets/TagsAndLayers.h"
#include "engine/assets/Template.h"

#include <algorithm>
#include <map>

namespace Lumo::Engine
{

namespace
{
std::map<std::string, AssetType, std::less<>>& Table()
{
    // Built on first use, so registration works whenever it is called. The transparent comparison
    // lets Find look up a string_view without making a string.
    static std::map<std::string, AssetType, std::less<>> s_Table = {
        {"templates/", AssetRef<Template>::Kind()},
        {"scenes/", AssetRef<Template>::Kind()},
        {"levels/", AssetRef<Template>::Kind()},
        {std::string(TagsAndLayers::AssetPath), AssetRef<TagsAndLayers>::Kind()},
    };
    return s_Table;
}
} // namespace

void AssetKinds::RegisterType(std::string_view i_Place, const AssetType& i_Type)
{
    // A folder needs its trailing slash: Find cuts after the slash, so "meshes" would not match
    // "meshes/Barrel.obj".
    Table().try_emplace(std::string(i_Place), i_Type);
}

const AssetType* AssetKinds::Find(std::string_view i_Path)
{
    // For "levels/a/b.json" the lookups are the full path, then "levels/a/", then "levels/".
    const auto& table = Table();
    if (const auto exact = table.find(i_Path); exact != table.end())
        return &exact->second;
    // The deepest folder that holds the path.
    for (std::size_t slash = i_Path.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = i_Path.rfind('/', slash - 1))
        if (const auto folder = table.find(i_Path.substr(0, slash + 1)); folder != table.end())
            return &folder->second;
    return nullptr;
}

std::vector<std::string> AssetKinds::Places()
{
    std::vector<std::string> places;
    for (const auto& [place, type] : Table())
        places.push_back(place);
    return places;
}

} // namespace Lumo::Engine
