/*
 * Sends recording runners through a trick volume and checks when it fires, which tricks it draws,
 * where it lands the player and at which path index the run resumes. The fixture loads the volume
 * from a game template into m_Trigger, RunThrough steps a runner across it, and StartTrick notes
 * each firing for the test to read. Tests that need the template assert m_Trigger first, since it
 * stays null when loading fails; the last two build their volumes by hand.
 */
#include "game/objects/TrickTrigger.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "framework/core/GameManagerBase.h"
#include "game/GameTypes.h"
#include "game/characters/RunTrickSettings.h"
#include "game/characters/TrickPerformer.h"
#include "tests/RepositoryAssets.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>

namespace Lumo::Game::Testing
{
namespace
{

using Characters::RunTrickSettings;
using Objects::TrickTrigger;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

// A runner that records the tricks the volumes hand it.
class TrickRunner : public TestCharacter, public Characters::TrickPerformer
{
public:
    std::vector<TrickTrigger*> Volumes;
    // Grows in step with Volumes, so one index describes one firing in both; an entry is null when
    // the volume had no trick to give.
    std::vector<RunTrickSettings*> Tricks;

    void StartTrick(TrickTrigger& i_TrickTrigger) override
    {
        Volumes.push_back(&i_TrickTrigger);
        Tricks.push_back(i_TrickTrigger.GetRandomTrick());
    }
};

// A trick volume at z = 5 whose trick list is loaded from the game's trick assets, and runners
// that run through it along +z.
class TrickTriggerTest : public CharacterTestScene
{
protected:
    TrickTriggerTest()
    {
        Game::RegisterGameTypes();
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
        auto volume = m_Assets.LoadTemplate("templates/tricks/TrickTrigger.json");
        // Problems are reported here as test failures, which is why logging is off. ADD_FAILURE
        // does not return, so it can be used in a constructor, where googletest's fatal assertions
        // cannot.
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        if (volume != nullptr)
            if (Engine::GameObject* const copy = Engine::Instantiate(*volume, m_Scene, {0.0f, 0.0f, 5.0f},
                                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
                m_Trigger = copy->GetComponent<TrickTrigger>();
    }
    // m_Assets is destroyed right after this body and before the base scene, so the main database
    // must be unset first.
    ~TrickTriggerTest() override { Engine::AssetDatabase::SetMain(nullptr); }

    TrickRunner& Runner(const std::string& i_Name, bool i_MainPlayer)
    {
        auto& runner = SpawnCharacter<TrickRunner>(i_Name, glm::vec3(0.0f), 1);
        runner.MainPlayer = i_MainPlayer;
        GiveCharacterBody(runner);
        return runner;
    }
    void RunThrough(CharacterBase& io_Runner)
    {
        // Half-unit steps with a frame after each let physics see the runner inside the volume;
        // one jump from 0 to 10 would skip over it. 0.5 is exact in a float, so the last step is
        // exactly 10.
        for (float z = 0.0f; z <= 10.0f; z += 0.5f)
        {
            io_Runner.GetTransform().SetPosition({0.0f, 0.9f, z});
            Frames(1);
        }
        // Back outside the volume for a frame, so that the next run enters it afresh.
        io_Runner.GetTransform().SetPosition({0.0f, 0.9f, 0.0f});
        Frames(1);
    }

    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
    TrickTrigger* m_Trigger = nullptr;
};

TEST_F(TrickTriggerTest, TheVolumeFiresOncePerAttemptForTheMainPlayer)
{
    ASSERT_NE(m_Trigger, nullptr);
    TrickRunner& player = Runner("Player", true);
    RunThrough(player);
    ASSERT_EQ(player.Volumes.size(), 1u);
    EXPECT_EQ(player.Volumes[0], m_Trigger);
    EXPECT_NE(player.Tricks[0], nullptr);
    EXPECT_TRUE(m_Trigger->WasActivate());

    RunThrough(player);
    EXPECT_EQ(player.Volumes.size(), 1u) << "twice in one attempt fires once";

    GameManagerBase::OnLevelContinue();
    EXPECT_FALSE(m_Trigger->WasActivate());
    RunThrough(player);
    // The runner's records are never cleared: one firing before the continue and one after make 2.
    EXPECT_EQ(player.Volumes.size(), 2u) << "a continue re-arms it";
}

// Each runner fails a single condition: the first is not the main player, the second is but lacks
// the tag. The final check also shows that the first run had not used up the volume before the
// second.
TEST_F(TrickTriggerTest, OtherRunnersDoNotFireIt)
{
    ASSERT_NE(m_Trigger, nullptr);
    TrickRunner& other = Runner("Other", false);
    RunThrough(other);
    TrickRunner& untagged = Runner("Untagged", true);
    untagged.GetGameObject().SetTag("Untagged");
    RunThrough(untagged);
    EXPECT_TRUE(other.Volumes.empty());
    EXPECT_TRUE(untagged.Volumes.empty());
    EXPECT_FALSE(m_Trigger->WasActivate());
}

TEST_F(TrickTriggerTest, TheTemplateLandsOnItsFinishNodeWithTheGameTricks)
{
    ASSERT_NE(m_Trigger, nullptr);
    EXPECT_EQ(m_Trigger->FinishPosition().GetGameObject().Name(), "Finish");
    // The volume stands at z = 5 unrotated, so its finish node lies 4 units ahead of it.
    EXPECT_EQ(m_Trigger->FinishPosition().Position(), glm::vec3(0.0f, 0.0f, 9.0f));
    EXPECT_TRUE(m_Trigger->BackControllPoint);

    std::set<std::string> names;
    // If the three tricks are equally likely, 200 draws miss one with a chance of about 2e-35.
    // Comparing the whole set also catches an unexpected extra trick.
    for (int draw = 0; draw < 200; ++draw)
    {
        const RunTrickSettings* const trick = m_Trigger->GetRandomTrick();
        ASSERT_NE(trick, nullptr);
        names.insert(trick->Name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Back flip", "Front flip", "Jump"}))
        << "every trick gets its turn";
}

// An empty volume still fires (the player then keeps running), has no trick and lands on itself.
TEST_F(TrickTriggerTest, AnEmptyVolumeFiresWithoutATrick)
{
    Engine::GameObject& object = Spawn("Empty Volume", {0.0f, 0.0f, 5.0f});
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize({3.0f, 2.0f, 1.0f});
    box.SetIsTrigger(true);
    auto& empty = object.AddComponent<TrickTrigger>();
    // The template's volume stands at the same spot and would fire too, adding a second entry to
    // the player's records.
    if (m_Trigger != nullptr)
        m_Trigger->GetGameObject().SetActive(false);
    EXPECT_EQ(empty.GetRandomTrick(), nullptr);
    EXPECT_EQ(&empty.FinishPosition(), &object.GetTransform());

    TrickRunner& player = Runner("Player", true);
    RunThrough(player);
    EXPECT_TRUE(empty.WasActivate());
    // One null entry means fired without a trick; an empty list would mean it never fired.
    EXPECT_EQ(player.Tricks, std::vector<RunTrickSettings*>{nullptr});
}

// The landed player resumes one point back with BackControllPoint, so its next run leads to the
// point it was heading to when the trick began; without it, on to the following point.
TEST_F(TrickTriggerTest, TheResumeIndexFollowsBackControllPoint)
{
    TrickTrigger& volume = Spawn("Volume").AddComponent<TrickTrigger>();
    const struct
    {
        bool Back;
        int HeadingTo;
        // With Back set the index is one lower, 3 giving 2, and it is not clamped: heading to
        // point 0 gives -1.
        int ResumeFrom;
    } cases[] = {{true, 3, 2}, {false, 3, 3}, {true, 0, -1}};
    for (const auto& c : cases)
    {
        volume.BackControllPoint = c.Back;
        EXPECT_EQ(volume.ResumePathPointIndex(c.HeadingTo), c.ResumeFrom) << c.Back << " " << c.HeadingTo;
    }
}

} // namespace
} // namespace Lumo::Game::Testing
