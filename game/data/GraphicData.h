#pragma once
// The level's look: colour schemes, building templates and enemy colours. A scheme lasts a few
// levels and recolours the shared materials and the sky; the building style changes with every
// level. GameConfig re-applies the theme at start and on every reset through InitNewGame.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "engine/math/Color.h"
#include "game/characters/CharacterKinds.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{
class Camera;
}

namespace Lumo::Game::Scenery
{
class Building;
}

namespace Lumo::Game::Characters
{
class CharacterBase;
class CharacterEnemyBase;
} // namespace Lumo::Game::Characters

namespace Lumo::Game::Data
{

struct MaterialData;

struct ColorSchemesData
{
    // One theme: the colours it gives the shared materials and the camera's background.
    struct ColorSchemeData
    {
        Engine::Color Ground = Engine::Color::White();
        Engine::Color Background = Engine::Color::White();
        Engine::Color Buildings = Engine::Color::White();
        Engine::Color Player = Engine::Color::White();
        Engine::Color Enemy = Engine::Color::White();

        // Recolours the development configuration's shared materials and the main camera of the
        // running scene; the enemy materials take the current scheme's enemy colour.
        void Apply() const;
        // Design-time capture of the ground and building colours and the camera's background.
        void Save();
        // The work of Apply and Save on given materials and camera (either may be missing).
        void ApplyTo(const MaterialData& i_Materials, Engine::Camera* io_Camera, Engine::Color i_Enemy) const;
        void SaveFrom(const MaterialData& i_Materials, const Engine::Camera* i_Camera);

        void Reflect(Engine::Reflector& io_Reflector);
    };

    Engine::Color m_Neutral{0.85f, 0.85f, 0.85f, 1.0f};
    // Kept for files that set it; the enemies' colour comes from the current scheme.
    Engine::Color m_Enemy{1.0f, 0.3f, 0.3f, 1.0f};
    std::int32_t m_ColorSchemeStep = 3; // levels per scheme
    std::vector<ColorSchemeData> m_ColorSchemeDatas;

    // The scheme of the storage manager's current level; null without schemes.
    const ColorSchemeData* CurrentColorScheme() const;
    // The scheme a given level uses: every m_ColorSchemeStep levels the next one, wrapping.
    const ColorSchemeData* ColorSchemeForLevel(std::int32_t i_Level) const;
    // The current scheme's colours (white without schemes) and the fixed neutral colour.
    Engine::Color Player() const;
    Engine::Color Enemy() const;
    Engine::Color Neutral() const { return m_Neutral; }

    // Applies the current scheme.
    void InitNewGame() const;
    Engine::Color GetCharacterColor(const Characters::CharacterBase& i_Character) const;
    Engine::Color GetCharacterColor(Characters::eTypeCharacter i_TypeCharacter) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

struct BuildingData
{
    using BuildingRef = Engine::TemplateRef<Scenery::Building>;

    std::vector<BuildingRef> m_Buildings;

    // The template of the current level; null when the list is empty.
    const BuildingRef* GetCurrentBuilding() const;
    // One style per level, repeating after the list's end.
    const BuildingRef* GetBuildingForLevel(std::int32_t i_Level) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

// One colour per kind of enemy.
struct EnemyColorData
{
    Engine::Color m_Bat{1.0f, 0.3f, 0.3f, 1.0f};
    Engine::Color m_BatShield{0.3f, 0.3f, 1.0f, 1.0f};
    Engine::Color m_Shooting{1.0f, 0.6f, 0.2f, 1.0f};

    Engine::Color GetColor(const Characters::CharacterEnemyBase& i_Enemy) const;
    Engine::Color GetColor(Characters::eEnemyType i_Enemy) const;

    void Reflect(Engine::Reflector& io_Reflector);
};

struct GraphicData
{
    ColorSchemesData ColorSchemes;
    BuildingData Building;
    EnemyColorData EnemyColor;

    // Runs at start and on every game reset: the level's scheme recolours the shared materials.
    void InitNewGame() const { ColorSchemes.InitNewGame(); }

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Data
