/*
 * Picks colours and buildings by level and pushes a colour scheme into the shared materials and
 * the main camera. The level number becomes a zero-based index that wraps around the configured
 * lists, so levels beyond the last entry start again from the first. InitNewGame() applies the
 * scheme of the current level, while Save() reads colours back from the materials and camera into
 * a scheme. Lookups return null for an empty list, and the colour getters then fall back to white.
 */
#include "game/data/GraphicData.h"

#include "engine/render/Camera.h"
#include "framework/core/Application.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/data/LevelData.h"
#include "game/data/MaterialData.h"
#include "game/scenery/Building.h"

#include <algorithm>

namespace Lumo::Game::Data
{

namespace
{

// An unset material is skipped, so the other colours of a scheme still get applied.
void SetMaterialColor(const MaterialData::MaterialRef& i_Material, const Engine::Color i_Color)
{
    if (i_Material)
        i_Material->SetColor(i_Color);
}

// Levels count from 1; level 0 and below count as the first.
std::int32_t LevelIndex(const std::int32_t i_Level)
{
    // The result is never negative, which the callers rely on when they cast to size_t for the
    // wrap.
    return std::max(i_Level - 1, 0);
}

} // namespace

// Gathers the global objects and leaves the work to ApplyTo(). The enemy colour is that of the
// current level's scheme in the root configuration; this scheme's own Enemy serves only when that
// configuration is not available. Without the development configuration there are no materials to
// colour, so nothing happens, not even to the camera.
void ColorSchemesData::ColorSchemeData::Apply() const
{
    const GameConfigDev* const dev = GameConfigDev::Instance();
    if (dev == nullptr)
        return;
    Engine::Scene* const scene = OrvaneSDKSlim::Application::CurrentScene();
    const GameConfig* const config = GameConfig::Instance();
    const Engine::Color enemy = config != nullptr ? config->GraphicData.ColorSchemes.Enemy() : Enemy;
    ApplyTo(dev->MaterialData, scene != nullptr ? Engine::Camera::Main(*scene) : nullptr, enemy);
}

void ColorSchemesData::ColorSchemeData::Save()
{
    const GameConfigDev* const dev = GameConfigDev::Instance();
    if (dev == nullptr)
        return;
    Engine::Scene* const scene = OrvaneSDKSlim::Application::CurrentScene();
    SaveFrom(dev->MaterialData, scene != nullptr ? Engine::Camera::Main(*scene) : nullptr);
}

// Works only on what it is given, without looking up any global state. Bullets share the colour of
// the side that fires them, and a null camera just leaves the background as it is.
void ColorSchemesData::ColorSchemeData::ApplyTo(const MaterialData& i_Materials, Engine::Camera* io_Camera,
                                                const Engine::Color i_Enemy) const
{
    SetMaterialColor(i_Materials.Ground, Ground);
    SetMaterialColor(i_Materials.Enemy, i_Enemy);
    SetMaterialColor(i_Materials.EnemyBullet, i_Enemy);
    SetMaterialColor(i_Materials.Player, Player);
    SetMaterialColor(i_Materials.PlayerBullet, Player);
    SetMaterialColor(i_Materials.Building, Buildings);
    // The alpha is forced to 0 whatever the scheme's Background holds.
    if (io_Camera != nullptr)
        io_Camera->SetBackgroundColor(Engine::Color{Background.r, Background.g, Background.b, 0.0f});
}

// Reads back the ground, background and building colours only; Player and Enemy keep their values.
// A missing material or camera leaves its field unchanged.
void ColorSchemesData::ColorSchemeData::SaveFrom(const MaterialData& i_Materials,
                                                 const Engine::Camera* i_Camera)
{
    if (i_Materials.Ground)
        Ground = i_Materials.Ground->GetColor();
    if (i_Camera != nullptr)
        Background = i_Camera->BackgroundColor();
    if (i_Materials.Building)
        Buildings = i_Materials.Building->GetColor();
}

void ColorSchemesData::ColorSchemeData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Ground", Ground);
    io_Reflector.Field("Background", Background);
    io_Reflector.Field("Buildings", Buildings);
    io_Reflector.Field("Player", Player);
    io_Reflector.Field("Enemy", Enemy);
}

const ColorSchemesData::ColorSchemeData* ColorSchemesData::CurrentColorScheme() const
{
    return ColorSchemeForLevel(LevelData::Level());
}

// The result points into m_ColorSchemeDatas, so it must not be kept across a change of that list.
const ColorSchemesData::ColorSchemeData*
ColorSchemesData::ColorSchemeForLevel(const std::int32_t i_Level) const
{
    if (m_ColorSchemeDatas.empty())
        return nullptr;
    // A step of 0 (or a negative one from a careless edit) keeps the first scheme for every level.
    const std::int32_t step = m_ColorSchemeStep > 0 ? LevelIndex(i_Level) / m_ColorSchemeStep : 0;
    // With a step of 3 and two schemes, levels 1 to 3 give step 0 and the first scheme, levels 4
    // to 6 the second, and level 7 gives 6 / 3 = 2, which wraps to the first again.
    return &m_ColorSchemeDatas[static_cast<std::size_t>(step) % m_ColorSchemeDatas.size()];
}

Engine::Color ColorSchemesData::Player() const
{
    const ColorSchemeData* const scheme = CurrentColorScheme();
    return scheme != nullptr ? scheme->Player : Engine::Color::White();
}

// Looked up from the current level on each call, so the answer can change with the level.
Engine::Color ColorSchemesData::Enemy() const
{
    const ColorSchemeData* const scheme = CurrentColorScheme();
    return scheme != nullptr ? scheme->Enemy : Engine::Color::White();
}

void ColorSchemesData::InitNewGame() const
{
    if (const ColorSchemeData* const scheme = CurrentColorScheme())
        scheme->Apply();
}

Engine::Color ColorSchemesData::GetCharacterColor(const Characters::CharacterBase& i_Character) const
{
    return GetCharacterColor(i_Character.TypeCharacter());
}

Engine::Color ColorSchemesData::GetCharacterColor(const Characters::eTypeCharacter i_TypeCharacter) const
{
    using eTypeCharacter = Characters::eTypeCharacter;
    switch (i_TypeCharacter)
    {
    case eTypeCharacter::Player:
        return Player();
    case eTypeCharacter::Enemy:
        return Enemy();
    // Neutral leaves the switch and shares the final return with any value that matches no case.
    case eTypeCharacter::Neutral:
        break;
    }
    return m_Neutral;
}

void ColorSchemesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Neutral", m_Neutral);
    io_Reflector.Field("m_Enemy", m_Enemy);
    io_Reflector.Field("m_ColorSchemeStep", m_ColorSchemeStep);
    io_Reflector.Field("m_ColorSchemeDatas", m_ColorSchemeDatas);
}

const BuildingData::BuildingRef* BuildingData::GetCurrentBuilding() const
{
    return GetBuildingForLevel(LevelData::Level());
}

// One building per level, without a step: with three buildings, level 3 takes the last and level 4
// gives 3 % 3 = 0, the first. Null means the list is empty.
const BuildingData::BuildingRef* BuildingData::GetBuildingForLevel(const std::int32_t i_Level) const
{
    if (m_Buildings.empty())
        return nullptr;
    return &m_Buildings[static_cast<std::size_t>(LevelIndex(i_Level)) % m_Buildings.size()];
}

void BuildingData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Buildings", m_Buildings);
}

Engine::Color EnemyColorData::GetColor(const Characters::CharacterEnemyBase& i_Enemy) const
{
    return GetColor(i_Enemy.EnemyType());
}

Engine::Color EnemyColorData::GetColor(const Characters::eEnemyType i_Enemy) const
{
    using eEnemyType = Characters::eEnemyType;
    switch (i_Enemy)
    {
    case eEnemyType::Shooting:
        return m_Shooting;
    case eEnemyType::BatShield:
        return m_BatShield;
    // Bat doubles as the fallback, so an enemy type without a case here gets the bat colour.
    case eEnemyType::Bat:
        break;
    }
    return m_Bat;
}

void EnemyColorData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Bat", m_Bat);
    io_Reflector.Field("m_BatShield", m_BatShield);
    io_Reflector.Field("m_Shooting", m_Shooting);
}

// The reflector receives the quoted names, not the member names, so renaming a member alone leaves
// its key unchanged.
void GraphicData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("ColorSchemes", ColorSchemes);
    io_Reflector.Field("Building", Building);
    io_Reflector.Field("EnemyColor", EnemyColor);
}

} // namespace Lumo::Game::Data
