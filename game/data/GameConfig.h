#pragma once
// The game's root configuration asset (config/GameConfig.json): the framework's settings (see
// GameConfigBase) and the game's data objects, which the designers fill. Code reads it through
// GameConfig::Instance() and never writes it.

#include "framework/core/GameConfigBase.h"
#include "framework/core/SingletonAsset.h"
#include "game/data/CameraData.h"
#include "game/data/CharactersData.h"
#include "game/data/GraphicData.h"
#include "game/data/InputData.h"
#include "game/data/LevelData.h"
#include "game/data/ObjectsData.h"
#include "game/data/SettingsData.h"
#include "game/data/SkinsData.h"
#include "game/data/WorldsData.h"

#include <string_view>

namespace Lumo::Game::Data
{

class GameConfig final : public OrvaneSDKSlim::GameConfigBase,
                         public OrvaneSDKSlim::SingletonAsset<GameConfig>
{
public:
    static constexpr std::string_view ConfigPath = "config/GameConfig.json";

    // The loaded asset; null when the file does not load.
    static GameConfig* Instance() { return SingletonAsset<GameConfig>::Instance(); }

    // Once, from the game manager's set-up.
    void Init();
    // At start and on every game reset.
    void InitNewGame();

    void Reflect(Engine::Reflector& io_Reflector);

    Data::CameraData CameraData;
    Data::WorldsData WorldsData;
    Data::CharactersData CharactersData;
    Data::SkinsData SkinsData;
    Data::SettingsData SettingsData;
    Data::GraphicData GraphicData;
    Data::ObjectsData ObjectsData;
    Data::LevelData LevelData;
    Data::InputData InputData;
};

} // namespace Lumo::Game::Data
