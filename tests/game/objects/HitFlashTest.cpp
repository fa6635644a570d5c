#include "game/objects/HitFlash.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/objects/PickupIdleMotion.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace Lumo::Game::Testing
{
namespace
{

class HitFlashTest : public CharacterTestScene
{
protected:
    // A character whose body is one renderer on a red material of its own, with a hit flash.
    TestCharacter& Body(const std::string& i_Name, glm::vec3 i_Position)
    {
        TestCharacter& character = SpawnCharacter(i_Name, i_Position, 5);
        Engine::GameObject& mesh = Spawn(i_Name + " Mesh", i_Position, &character.GetTransform());
        auto& renderer = mesh.AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(
            std::make_shared<Engine::Material>("Body", Engine::Color(1.0f, 0.0f, 0.0f)));
        renderer.Material(); // painted in its kind's colour: a copy of its own, as enemies do
        // A part on a material shared with others, which a flash must leave shared and unchanged.
        Engine::GameObject& shoes = Spawn(i_Name + " Shoes", i_Position, &character.GetTransform());
        shoes.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(m_Shared);
        character.GetGameObject().AddComponent<Objects::HitFlash>();
        Frames(1);
        return character;
    }
    std::shared_ptr<Engine::Material> m_Shared =
        std::make_shared<Engine::Material>("Shoes", Engine::Color(0.1f, 0.1f, 0.1f));

    static Engine::Color BodyColor(const TestCharacter& i_Character)
    {
        return i_Character.GetGameObject()
            .GetComponentsInChildren<Engine::MeshRenderer>()
            .front()
            ->SharedMaterial()
            ->GetColor();
    }
};

// A hit turns the struck body toward white at once and back to exactly its own colour within the
// flash's time; a character that was not hit keeps its colour throughout, and parts on shared
// materials keep theirs (and stay shared, so their draws stay batched).
TEST_F(HitFlashTest, AHitFlashesOnlyTheStruckBodyAndRestoresItsColour)
{
    TestCharacter& struck = Body("Struck", {0.0f, 0.0f, 0.0f});
    TestCharacter& other = Body("Other", {3.0f, 0.0f, 0.0f});
    struck.Damage(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f), CharacterBase::DamageData{}, 1);
    EXPECT_GT(BodyColor(struck).g, 0.5f) << "toward white";
    EXPECT_FLOAT_EQ(BodyColor(struck).r, 1.0f);
    EXPECT_EQ(BodyColor(other), Engine::Color(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_Shared->GetColor(), Engine::Color(0.1f, 0.1f, 0.1f)) << "a shared material is left alone";
    for (const Engine::MeshRenderer* renderer :
         struck.GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>())
    {
        if (renderer->GetGameObject().Name() == "Struck Shoes")
        {
            EXPECT_FALSE(renderer->HasMaterialInstance()) << "and is never copied";
        }
    }
    Frames(2);
    const float fading = BodyColor(struck).g;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 0.75f);
    Frames(10); // 0.2 s, beyond the 0.12 s of the flash
    EXPECT_EQ(BodyColor(struck), Engine::Color(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(struck.GetGameObject().GetComponent<Objects::HitFlash>()->IsFlashing());
}

// A gem's look turns steadily and bobs around where it was placed, coming back to it each period.
TEST_F(HitFlashTest, APickupsLookTurnsAndBobsAroundItsRestPosition)
{
    Engine::GameObject& look = Spawn("Look", {0.0f, 0.6f, 0.0f});
    auto& motion = look.AddComponent<Objects::PickupIdleMotion>();
    motion.TurnDegreesPerSecond = 90.0f;
    motion.BobHeight = 0.1f;
    motion.BobSeconds = 0.8f;
    Frames(10); // 0.2 s: a quarter of the bob, at its top
    EXPECT_NEAR(look.GetTransform().LocalPosition().y, 0.6f + 0.1f, 0.02f);
    Frames(40); // one whole bob later
    EXPECT_NEAR(look.GetTransform().LocalPosition().y, 0.6f + 0.1f, 0.02f);
    Frames(20);
    EXPECT_NEAR(look.GetTransform().LocalPosition().y, 0.6f - 0.1f, 0.02f) << "at the bottom";
    EXPECT_NEAR(look.GetTransform().LocalEulerAngles().y, 126.0f, 0.5f) << "90 degrees a second for 1.4 s";
}

} // namespace
} // namespace Lumo::Game::Testing
