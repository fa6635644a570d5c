#pragma once
// Which kind of asset lives where in the assets folder, so that checking the whole folder knows
// how to load each file. Templates live in templates/, scenes/ and levels/, and the project table
// in project/TagsAndLayers.json; modules add their places from their registration functions:
//
//   AssetKinds::Register<Mesh>("meshes/");                    // a folder (and everything below)
//   AssetKinds::Register<GameConfig>("config/GameConfig.json"); // one file
//
// The most specific place wins (a file over a folder, a deeper folder over its parent).

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class AssetKinds
{
public:
    template <typename T> static void Register(std::string_view i_Place)
    {
        RegisterType(i_Place, AssetRef<T>::Kind());
    }
    // A place registered again keeps its first type.
    static void RegisterType(std::string_view i_Place, const AssetType& i_Type);

    // The type registered for the most specific place holding the path; null when none does.
    static const AssetType* Find(std::string_view i_Path);
    // Every registered place, sorted (for messages).
    static std::vector<std::string> Places();
};

} // namespace Lumo::Engine
