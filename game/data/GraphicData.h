#pragma once
// The level's look: colour schemes, building templates and enemy colours. The scheme choice per
// level and the building rows join it with the visual theme.

#include "engine/assets/Reflector.h"
#include "engine/math/Color.h"

namespace Lumo::Game::Data
{

struct ColorSchemesData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

struct BuildingData
{
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}
};

// One colour per kind of enemy.
struct EnemyColorData
{
    Engine::Color m_Bat{1.0f, 0.3f, 0.3f, 1.0f};
    Engine::Color m_BatShield{0.3f, 0.3f, 1.0f, 1.0f};
    Engine::Color m_Shooting{1.0f, 0.6f, 0.2f, 1.0f};

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Bat", m_Bat);
        io_Reflector.Field("m_BatShield", m_BatShield);
        io_Reflector.Field("m_Shooting", m_Shooting);
    }
};

struct GraphicData
{
    ColorSchemesData ColorSchemes;
    BuildingData Building;
    EnemyColorData EnemyColor;

    // Runs at start and on every game reset; the theme applies the level's scheme here.
    void InitNewGame() {}

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ColorSchemes", ColorSchemes);
        io_Reflector.Field("Building", Building);
        io_Reflector.Field("EnemyColor", EnemyColor);
    }
};

} // namespace Lumo::Game::Data
