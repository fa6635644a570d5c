#include "framework/core/GameManagerBase.h"
#include "game/managers/GameManager.h"
#include "tests/game/characters/CharacterTestScene.h"

#include <gmock/gmock.h>

namespace Lumo::Game::Testing
{
namespace
{

using Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using ::testing::ElementsAre;

void RaiseEveryLevelEvent()
{
    GameManagerBase::OnLevelStarted();
    GameManager::PreLevelCompletedListeners();
    GameManagerBase::OnLevelFailed();
    GameManager::PreLevelFailedNoContinueListeners();
    GameManagerBase::OnLevelContinue();
}

class CharacterLevelHooksTest : public CharacterTestScene
{
};

// The overrides run (the handlers are bound as virtual calls); a level failed with no continue
// left reaches the character twice, once from each event.
TEST_F(CharacterLevelHooksTest, AnEnabledCharacterHearsTheLevelEvents)
{
    TestCharacter& character = SpawnCharacter("Hero");
    RaiseEveryLevelEvent();
    EXPECT_THAT(character.Calls, ElementsAre("started", "completed", "failed", "failed", "continue"));
}

TEST_F(CharacterLevelHooksTest, ADisabledCharacterHearsNothingAndReEnablingSubscribesOnce)
{
    TestCharacter& character = SpawnCharacter("Hero");
    character.GetGameObject().SetActive(false);
    RaiseEveryLevelEvent();
    EXPECT_TRUE(character.Calls.empty());

    character.GetGameObject().SetActive(true);
    GameManagerBase::OnLevelStarted();
    EXPECT_THAT(character.Calls, ElementsAre("started"));
}

// A dead character is switched off, so it takes no part in the rest of the level.
TEST_F(CharacterLevelHooksTest, ADeadCharacterHearsNoMore)
{
    TestCharacter& character = SpawnCharacter("Hero", glm::vec3(0.0f), 1);
    character.Damage(glm::vec3(0.0f), glm::vec3(0.0f), {}, 1);
    RaiseEveryLevelEvent();
    EXPECT_TRUE(character.Calls.empty());
}

// A woken enemy forgets its target when the level fails and is back on its spot after a continue.
TEST_F(CharacterLevelHooksTest, EnemiesForgetTheirTargetAndReturnToTheirSpot)
{
    TestEnemy& enemy = SpawnCharacter<TestEnemy>("Enemy", {2.0f, 0.0f, 6.0f}, 1);
    enemy.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    TestCharacter& player = SpawnCharacter("Player");
    Frames(1);

    enemy.ActivateAI(&player);
    EXPECT_EQ(enemy.Enemy(), &player);
    enemy.GetTransform().SetPositionAndRotation({0.0f, 0.0f, 1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GameManagerBase::OnLevelFailed();
    EXPECT_EQ(enemy.Enemy(), nullptr);

    GameManagerBase::OnLevelContinue();
    EXPECT_NEAR(glm::distance(enemy.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 6.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(enemy.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(enemy.TypeCharacter(), CharacterBase::eTypeCharacter::Enemy);
    EXPECT_EQ(enemy.EnemyType(), Characters::CharacterEnemyBase::eEnemyType::Bat);
}

} // namespace
} // namespace Lumo::Game::Testing
