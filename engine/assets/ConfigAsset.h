#pragma once
// Root configuration assets as singletons: a record type T with
//   static constexpr std::string_view ConfigPath = "config/GameConfig.json";
// is loaded from that path of the main asset database on first use, over the defaults its
// fields declare, and shared afterwards. Instance() is null (with the problem logged) when the
// file cannot be loaded; callers treat configuration as present, so `lumo validate` is what keeps
// the files loadable.
//
//   struct GameConfigDev { static constexpr std::string_view ConfigPath = "config/GameConfigDev.json"; ... };
//   ConfigAsset<GameConfigDev>::Register();        // once, from the module's registration function
//   const GameConfigDev* dev = ConfigAsset<GameConfigDev>::Instance();
//
// Register() tells `lumo validate` that the file at ConfigPath is a T.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetKinds.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Lumo::Engine
{

template <typename T> class ConfigAsset
{
    static_assert(
        requires { std::string_view(T::ConfigPath); },
        "a configuration singleton names its file in static constexpr std::string_view ConfigPath");

public:
    static void Register() { AssetKinds::Register<T>(T::ConfigPath); }

    static T* Instance()
    {
        AssetDatabase* const database = AssetDatabase::Main();
        if (database == nullptr)
            return nullptr;
        // The pointer is kept per database, so a test that swaps databases sees its own assets.
        if (s_Serial != database->Serial())
        {
            s_Instance = database->Load<T>(T::ConfigPath);
            s_Serial = database->Serial();
        }
        return s_Instance.get();
    }

private:
    static inline std::shared_ptr<T> s_Instance;
    static inline std::uint64_t s_Serial = 0;
};

} // namespace Lumo::Engine
