#pragma once
// Lays the level's building template out in four rows around the level's ground after every
// level build: one beyond the far edge, one before the near edge (both as wide as the ground plus
// the side rows) and one along each side. Each row is a grid of copies at the template's spacing,
// jittered and turned as the template asks; the copies live under this component's node.

#include "game/objects/RangeValue.h"
#include "game/scenery/BuidingsArrayBase.h"

#include <glm/vec3.hpp>
#include <span>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class Building;
class Ground;

class BuidingsArrayV2 final : public BuidingsArrayBase
{
public:
    struct SideData
    {
        float Offset = 2.0f; // gap between the ground's edge and the row
        float Size = 10.0f;  // depth of the row

        void Reflect(Engine::Reflector& io_Reflector);
    };
    struct SpawnData
    {
        Objects::RangeValue PositionY{0.0f}; // vertical offset of each building
        SideData SideZ;
        SideData SideX;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // Lays the rows out anew around every ground of the scene with the current level's building.
    void Init();
    // The same with a given building (its object is what is copied); null lays nothing out.
    void Init(std::span<Ground* const> i_Grounds, const Building* i_Building);

    const SpawnData& GetSpawnData() const { return m_SpawnData; }
    SpawnData& GetSpawnData() { return m_SpawnData; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void levelSpawnCompletedCallback() override;

private:
    void spawnRow(const Building& i_Building, glm::vec3 i_Center, float i_SizeX, float i_SizeZ);

    SpawnData m_SpawnData;
};

} // namespace Lumo::Game::Scenery
