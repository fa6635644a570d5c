/*
 * Fires a character's gun and checks when the laser beam shows and where it runs. Each test writes
 * the configuration first, then activates the laser object and runs a frame so the laser can
 * start, and then calls StartFire. A frame lasts 0.02 s and the delay is 0.1 s, so frame counts
 * decide on which side of the delay a check falls. The beam's ends are read back from the line
 * renderer.
 */
#include "game/objects/AimLaser.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/characters/CharacterDoubleGun.h"
#include "tests/game/characters/WeaponTestScene.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::Testing
{
namespace
{

class LaserGun : public Characters::CharacterDoubleGun
{
};

// Fills the fields a template would set. The line's own object serves as the root, so both refer
// to the same beam child.
class TestLaser : public Objects::AimLaser
{
public:
    void SetUp(Characters::CharacterDoubleGun& i_Character, Objects::WeaponBase& i_Weapon,
               Engine::LineRenderer& i_Line, float i_Delay)
    {
        m_Character = &i_Character;
        m_Weapon = &i_Weapon;
        m_LineRenderer = &i_Line;
        m_Root = &i_Line.GetGameObject();
        m_DelayToShowLaser = i_Delay;
    }
};

// A laser object (inactive until set up, as in a template) with its beam child, on a player's
// pistol that faces a wall 5 units ahead.
class AimLaserTest : public WeaponTestScene
{
protected:
    AimLaserTest()
    {
        Engine::GameObject& wall = Spawn("Wall", {0.0f, 1.0f, 5.5f});
        wall.SetLayer(LayerNumber(eLayers::Ground));
        // Centred at z = 5.5 and 1 deep, the wall has its near face at z = 5, where the beam has
        // to end.
        wall.AddComponent<Engine::BoxCollider>().SetSize({4.0f, 4.0f, 1.0f});
        m_LaserObject.SetActive(false);
        m_Laser.SetUp(m_Hero, m_Weapon, m_Beam.AddComponent<Engine::LineRenderer>(), 0.1f);
    }

    void Configure(bool i_ShowLaserAim)
    {
        // The doubled braces are fmt's escape for literal ones; the single pair takes the bool,
        // which prints as true or false and so is valid JSON.
        m_Folder.Write("config/GameConfig.json",
                       fmt::format(R"({{"CharactersData": {{"CharacterPlayer": {{"ShowLaserAim": {}}}}}}})",
                                   i_ShowLaserAim));
    }

    // These members are initialised in the order they are declared, and each parent has to exist
    // before its child is spawned, so the order must stay.
    LaserGun& m_Hero = SpawnCharacter<LaserGun>("Hero");
    TestWeapon& m_Weapon = SpawnWeapon("Gun", {0.0f, 1.0f, 0.0f}, &m_Hero.GetTransform());
    Engine::GameObject& m_LaserObject = Spawn("Laser", glm::vec3(0.0f), &m_Weapon.GetTransform());
    Engine::GameObject& m_Beam = Spawn("Beam", glm::vec3(0.0f), &m_LaserObject.GetTransform());
    TestLaser& m_Laser = m_LaserObject.AddComponent<TestLaser>();
};

// The beam appears the delay after firing starts, runs from the muzzle to the wall and follows the
// gun every late step; it goes when firing stops.
TEST_F(AimLaserTest, TheBeamShowsAfterItsDelayAndFollowsTheGun)
{
    Configure(true);
    m_LaserObject.SetActive(true);
    Frames(1);
    EXPECT_FALSE(m_Laser.IsShown());

    m_Hero.StartFire();
    Frames(4); // 0.08 s
    EXPECT_FALSE(m_Laser.IsShown());
    // Six frames make 0.12 s, just past the delay.
    Frames(2);
    ASSERT_TRUE(m_Laser.IsShown());
    const Engine::LineRenderer& line = *m_Beam.GetComponent<Engine::LineRenderer>();
    ASSERT_EQ(line.PositionCount(), 2u);
    EXPECT_NEAR(glm::distance(line.GetPosition(0), glm::vec3(0.0f, 1.0f, 0.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(line.GetPosition(1), glm::vec3(0.0f, 1.0f, 5.0f)), 0.0f, 1e-3f);

    // The gun is a child of the hero and moves along. At x = 1 it still faces the wall, which
    // spans x -2 to 2.
    m_Hero.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(line.GetPosition(1).x, 1.0f, 1e-3f);

    m_Hero.StopFire();
    EXPECT_FALSE(m_Laser.IsShown());
}

TEST_F(AimLaserTest, AStopBeforeTheDelayKeepsTheBeamHidden)
{
    Configure(true);
    m_LaserObject.SetActive(true);
    Frames(1);
    m_Hero.StartFire();
    Frames(2);
    m_Hero.StopFire();
    // Twelve frames since firing began make 0.24 s, so a show that was still pending would have
    // happened by now.
    Frames(10);
    EXPECT_FALSE(m_Laser.IsShown());
}

TEST_F(AimLaserTest, LasersSwitchedOffInTheConfigurationNeverShow)
{
    Configure(false);
    m_LaserObject.SetActive(true);
    Frames(1);
    m_Hero.StartFire();
    // 0.4 s is four times the delay, so a hidden beam is not merely late.
    Frames(20);
    EXPECT_FALSE(m_Laser.IsShown());
}

// A disabled laser no longer listens to its character.
TEST_F(AimLaserTest, ADisabledLaserIgnoresFiring)
{
    Configure(true);
    m_LaserObject.SetActive(true);
    Frames(1);
    // Disabled after the frame in which it started, so the test covers a laser that was already
    // running.
    m_Laser.SetEnabled(false);
    m_Hero.StartFire();
    Frames(20);
    EXPECT_FALSE(m_Laser.IsShown());
}

} // namespace
} // namespace Lumo::Game::Testing
