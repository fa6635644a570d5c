/*
 * Runs gems and the box that pays them out in a small scene, and checks who collects a gem, how
 * often, where its icon starts, and the timing of a breaking box. The fixture registers the
 * component types and writes the gem template before a box loads it, then listens to the shared
 * pickup event and stores one entry per gem in parallel lists. Box tests write the config, spawn
 * the box, run one frame and shoot; the frames that follow serve as the clock, at 0.02 s each at
 * normal speed.
 */
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "game/data/GameDataTypes.h"
#include "game/objects/CoinBox.h"
#include "game/objects/GameObjectTypes.h"
#include "game/objects/Gem.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>
#include <vector>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::CoinBox;
using Objects::Gem;

// Opens the protected marker and trigger handler to the tests, so a contact can be delivered
// without the physics step.
class TestGem : public Gem
{
public:
    void SetIconMarker(Engine::Transform& i_Marker) { m_SpawnIconPosition = &i_Marker; }
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
};

class TestCoinBox : public CoinBox
{
public:
    // Sets by hand the fields the timing tests calculate with: one health so a single bullet
    // breaks the box, a lid that turns -100 degrees in 0.2 s, a gem every 0.1 s, and a shrink of
    // 0.2 s after a 0.1 s delay.
    void SetUp(Engine::Transform& i_Lid, Engine::Transform& i_Spawn, Engine::TemplateRef<Gem> i_Gem)
    {
        m_Health = 1;
        m_Top.Transform = &i_Lid;
        m_Top.Time = 0.2f;
        m_Top.Angle = -100.0f;
        m_CoinSpawntData.Position = &i_Spawn;
        m_CoinSpawntData.CoinTemplate = std::move(i_Gem);
        m_CoinSpawntData.Delay = 0.1f;
        m_HideAnimationData.Time = 0.2f;
        m_HideAnimationData.Delay = 0.1f;
        m_HideAnimationData.Ease = Engine::Ease::Linear;
    }
    void Touch(Engine::Collider& i_Other) { OnTriggerEnter(i_Other); }
};

// Gems and boxes in a scene with a level root; every pick-up is recorded with its gem's worth and
// icon position.
class PickupTest : public CharacterTestScene
{
protected:
    static constexpr const char* k_GemPath = "templates/collectables/TestGem.json";

    PickupTest()
    {
        Data::RegisterGameDataTypes();
        Objects::RegisterGameObjectTypes();
        Engine::InstallTweenPhase(m_Engine);
        // The tween manager is shared between tests, so leftovers from an earlier one are stopped
        // before this one starts.
        Engine::Tweens().KillAll();
        m_Folder.Write(k_GemPath, R"({"name": "Gem", "components": [{"type": "Gem"}]})");
        // The values are copied during the event, because the gem is switched off by the pickup
        // and may be destroyed later by the test.
        Gem::PickupListeners.Add(this,
                                 [this](Gem& i_Gem)
                                 {
                                     Counts.push_back(i_Gem.Count());
                                     Icons.push_back(i_Gem.IconSpawnPosition());
                                     Times.push_back(Engine::Time::GameTime());
                                     Parents.push_back(i_Gem.GetTransform().Parent());
                                 });
    }
    ~PickupTest() override
    {
        // The listener captures this fixture and the list is static, so leaving it there would
        // call into a destroyed object.
        Gem::PickupListeners.RemoveAll(this);
        Engine::Tweens().KillAll();
        // The slow-motion test lowers the global time scale; without this, later tests would run
        // at half speed.
        Engine::Time::SetTimeScale(1.0f);
    }

    void UseBoxConfig(int i_Count, int i_OneGrant)
    {
        // Doubled braces are how the format string writes literal ones. Counts of 3 and 30 give an
        // ObjectsData object whose CoinBox has Count 3 and OneGrant 30.
        m_Folder.Write("config/GameConfig.json",
                       fmt::format(R"({{"ObjectsData": {{"CoinBox": {{"Count": {}, "OneGrant": {}}}}}}})",
                                   i_Count, i_OneGrant));
    }

    TestGem& SpawnGem(glm::vec3 i_Position)
    {
        Engine::GameObject& object = Spawn("Gem", i_Position);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        auto& sphere = object.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(0.4f);
        sphere.SetIsTrigger(true);
        return object.AddComponent<TestGem>();
    }

    TestCoinBox& SpawnBox(glm::vec3 i_Position)
    {
        Engine::GameObject& object = Spawn("Box", i_Position);
        object.SetTag(std::string(TagName(eTags::Target)));
        auto& trigger = object.AddComponent<Engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        m_Lid =
            &Spawn("Lid", i_Position + glm::vec3(0.0f, 0.5f, 0.0f), &object.GetTransform()).GetTransform();
        m_Spawn =
            &Spawn("Spawn", i_Position + glm::vec3(0.0f, 1.0f, 0.0f), &object.GetTransform()).GetTransform();
        auto& box = object.AddComponent<TestCoinBox>();
        // The template is loaded from the file the constructor wrote, so the path must be the same
        // in both places.
        box.SetUp(
            *m_Lid, *m_Spawn,
            Engine::TemplateRef<Gem>(k_GemPath, Engine::AssetDatabase::Main()->LoadTemplate(k_GemPath)));
        return box;
    }

    // A player bullet hits the box.
    void Shoot(TestCoinBox& io_Box)
    {
        TestBullet& bullet =
            SpawnBullet("Bullet", io_Box.GetTransform().Position() - glm::vec3(0.0f, 0.0f, 2.0f),
                        {0.0f, 0.0f, 1.0f}, 1, 0.0f);
        io_Box.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
    }
    // How far the lid has turned from closed, in degrees.
    float LidAngle() const
    {
        return Engine::Math::Angle(m_Lid->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    bool LidIsOpen() const
    {
        // Compares with the signed target rotation, so a lid that swung 100 degrees the wrong way
        // fails here although LidAngle would read the same.
        return Engine::Math::Angle(m_Lid->LocalRotation(), Engine::Math::Euler(-100.0f, 0.0f, 0.0f)) < 0.01f;
    }

    Engine::Tests::AssetFolder m_Folder;
    // This and m_Spawn belong to the box spawned last and are null before SpawnBox, so the lid
    // helpers need a box first.
    Engine::Transform* m_Lid = nullptr;
    Engine::Transform* m_Spawn = nullptr;
    std::vector<int> Counts;
    std::vector<glm::vec3> Icons;
    std::vector<float> Times;
    std::vector<Engine::Transform*> Parents;
};

// Only the main player's own body collects a gem.
TEST_F(PickupTest, OnlyTheMainPlayerCollectsAGem)
{
    struct Case
    {
        const char* Name;
        CharacterBase::eTypeCharacter Type;
        bool MainPlayer;
        bool Tagged;
        bool Collected;
    };
    // Each refused row breaks at least one of the conditions the first row meets: player type,
    // main player and tag.
    const Case cases[] = {
        {"main player", CharacterBase::eTypeCharacter::Player, true, true, true},
        {"enemy", CharacterBase::eTypeCharacter::Enemy, false, true, false},
        {"player-typed, not main", CharacterBase::eTypeCharacter::Player, false, true, false},
        {"main player untagged", CharacterBase::eTypeCharacter::Player, true, false, false},
    };
    for (const Case& item : cases)
    {
        TestGem& gem = SpawnGem({0.0f, 0.0f, 0.0f});
        TestCharacter& visitor = SpawnCharacter(item.Name, {0.0f, 0.0f, 5.0f});
        visitor.Type = item.Type;
        visitor.MainPlayer = item.MainPlayer;
        GiveCharacterBody(visitor);
        if (!item.Tagged)
            visitor.GetGameObject().SetTag("Untagged");
        // The visitor starts five units away and is moved in after a frame, so the overlap begins
        // as a fresh contact.
        Frames(1);
        // The list is shared by the rows; without clearing, the main player's pickup would count
        // for the enemy after it.
        Counts.clear();
        visitor.GetTransform().SetPosition(glm::vec3(0.0f));
        Frames(2);
        EXPECT_EQ(Counts.size(), item.Collected ? 1u : 0u) << item.Name;
        EXPECT_EQ(gem.GetGameObject().ActiveSelf(), !item.Collected) << item.Name;
        // Both go before the next row, which places its own gem and visitor at the same spot.
        m_Scene.DestroyImmediate(gem.GetGameObject());
        m_Scene.DestroyImmediate(visitor.GetGameObject());
    }
}

TEST_F(PickupTest, ABulletDoesNotCollectAGem)
{
    TestGem& gem = SpawnGem({0.0f, 0.0f, 0.0f});
    TestBullet& bullet = SpawnBullet("Bullet", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1, 0.0f);
    Frames(2);
    // Delivers the contact directly as well, so the refusal is tested even if the frames above
    // reported none.
    gem.Touch(*bullet.GetGameObject().GetComponent<Engine::SphereCollider>());
    EXPECT_TRUE(Counts.empty());
    EXPECT_TRUE(gem.CanPickup());
}

// Two contacts in one step, or a contact after a direct collect, raise the event once.
TEST_F(PickupTest, AGemIsCollectedAtMostOnce)
{
    TestGem& gem = SpawnGem({0.0f, 0.0f, 0.0f});
    gem.SetCount(7);
    TestCharacter& player = SpawnCharacter("Player", {0.0f, 0.0f, 0.0f});
    player.Type = CharacterBase::eTypeCharacter::Player;
    player.MainPlayer = true;
    GiveCharacterBody(player);
    auto& collider = *player.GetGameObject().GetComponent<Engine::BoxCollider>();
    gem.Touch(collider);
    gem.Touch(collider);
    // The direct collect must respect the earlier contact too: three attempts, one event.
    gem.StartPickup();
    EXPECT_THAT(Counts, ::testing::ElementsAre(7));
    EXPECT_FALSE(gem.CanPickup());
    EXPECT_FALSE(gem.GetGameObject().ActiveSelf());
}

TEST_F(PickupTest, TheIconStartsAtTheMarkerOrElseAtTheGem)
{
    TestGem& plain = SpawnGem({1.0f, 0.5f, 2.0f});
    EXPECT_EQ(plain.IconSpawnPosition(), glm::vec3(1.0f, 0.5f, 2.0f));
    TestGem& marked = SpawnGem({3.0f, 0.5f, 2.0f});
    marked.SetIconMarker(Spawn("Marker", {3.0f, 1.5f, 2.0f}, &marked.GetTransform()).GetTransform());
    marked.StartPickup();
    ASSERT_EQ(Icons.size(), 1u);
    EXPECT_EQ(Icons[0], glm::vec3(3.0f, 1.5f, 2.0f));
}

// A broken box counts as dead, opens its lid, pays Count gems of OneGrant one every Delay seconds
// of game time under the level root from its spawn node, and then shrinks away and switches off.
TEST_F(PickupTest, ABrokenBoxOpensPaysItsGemsAndShrinksAway)
{
    UseBoxConfig(3, 30);
    TestCoinBox& box = SpawnBox({2.0f, 0.0f, 4.0f});
    Frames(1);
    // Game time stands still until the next frame, so this is also the time the first gem should
    // carry.
    const float brokeAt = Engine::Time::GameTime();
    Shoot(box);
    EXPECT_TRUE(box.IsDie());
    EXPECT_THAT(m_Events.Lines, ::testing::Contains("target die Box active=true"));
    EXPECT_TRUE(box.GetGameObject().ActiveSelf());

    Frames(5); // 0.1 s
    // Halfway through the 0.2 s turn a sine ease-out has covered sin(45 degrees), about 0.707, so
    // the lid should stand near 70.7 degrees rather than the 50 of a linear turn.
    const float eased = std::sin(0.5f * 1.5707963f);
    EXPECT_NEAR(LidAngle(), 100.0f * eased, 0.5f);
    Frames(20);
    EXPECT_THAT(Counts, ::testing::ElementsAre(30, 30, 30));
    ASSERT_EQ(Times.size(), 3u);
    // The first gem is paid without a wait; the others follow at about 0.1 s and 0.2 s. The waits
    // end on a frame, hence the tolerance of one frame below.
    EXPECT_NEAR(Times[0], brokeAt, 1e-4f);
    EXPECT_NEAR(Times[1] - Times[0], 0.1f, k_Frame + 1e-4f);
    EXPECT_NEAR(Times[2] - Times[1], 0.1f, k_Frame + 1e-4f);
    for (std::size_t i = 0; i < Icons.size(); ++i)
    {
        // The template has no icon marker, so the icon position is the gem's own: the spawn node
        // one unit above the box at (2, 0, 4).
        EXPECT_EQ(Icons[i], glm::vec3(2.0f, 1.0f, 4.0f));
        EXPECT_EQ(Parents[i], Managers::LevelSpawner::Root());
    }
    EXPECT_TRUE(LidIsOpen());

    // The third gem's wait ends at 0.3 s, the delay at 0.4 s and the shrink at 0.6 s; 45 frames
    // make 0.9 s.
    Frames(20); // the last wait, the hide delay and the shrink are over
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
    EXPECT_NEAR(box.GetTransform().LocalScale().x, 0.0f, 1e-5f);
}

TEST_F(PickupTest, ABoxWithoutGemsOpensAndShrinksWithoutPaying)
{
    UseBoxConfig(0, 30);
    TestCoinBox& box = SpawnBox({0.0f, 0.0f, 0.0f});
    Frames(1);
    Shoot(box);
    // 20 frames are 0.4 s, enough for the 0.2 s lid and for the delay and shrink of 0.3 s
    // together.
    Frames(20);
    EXPECT_TRUE(Counts.empty());
    EXPECT_TRUE(LidIsOpen());
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
}

// The waits are game time: at half speed the same gems take twice the frames.
TEST_F(PickupTest, InSlowMotionTheGemsComeSlowerInRealTime)
{
    UseBoxConfig(3, 30);
    TestCoinBox& box = SpawnBox({0.0f, 0.0f, 0.0f});
    Frames(1);
    Engine::Time::SetTimeScale(0.5f);
    Shoot(box);
    Frames(6); // 0.06 s of game time
    // At full speed six frames would be 0.12 s and the second gem would already be out.
    EXPECT_EQ(Counts.size(), 1u);
    // Twelve frames make 0.12 s of game time, just past the second gem at 0.1 s; the ten after
    // them reach 0.22 s, past the third at 0.2 s.
    Frames(6);
    EXPECT_EQ(Counts.size(), 2u);
    Frames(10);
    EXPECT_EQ(Counts.size(), 3u);
}

} // namespace
} // namespace Lumo::Game::Testing
