/*
 * Init runs the level data's one-time set-up and then the same InitNewGame that a reset runs
 * alone, so reset work belongs in InitNewGame.
 */
#include "game/data/GameConfig.h"

namespace Lumo::Game::Data
{

void GameConfig::Init()
{
    LevelData.Init();
    InitNewGame();
}

void GameConfig::InitNewGame()
{
    // Level data goes first, because the graphic data then picks its colour scheme by
    // LevelData::Level().
    LevelData.InitNewGame();
    GraphicData.InitNewGame();
}

void GameConfig::Reflect(Engine::Reflector& io_Reflector)
{
    GameConfigBase::Reflect(io_Reflector);
    io_Reflector.Field("CameraData", CameraData);
    io_Reflector.Field("WorldsData", WorldsData);
    io_Reflector.Field("CharactersData", CharactersData);
    io_Reflector.Field("SkinsData", SkinsData);
    io_Reflector.Field("SettingsData", SettingsData);
    io_Reflector.Field("GraphicData", GraphicData);
    io_Reflector.Field("ObjectsData", ObjectsData);
    io_Reflector.Field("LevelData", LevelData);
    io_Reflector.Field("InputData", InputData);
}

} // namespace Lumo::Game::Data
