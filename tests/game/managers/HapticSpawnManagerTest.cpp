/*
 * Feeds game events to HapticSpawnManager under a small written configuration and checks which
 * vibration pattern reaches the listeners of HapticManager. The fixture records the patterns it
 * hears, and Frame() sends a batch of events through one engine frame and hands that record back.
 * The cases share one manager, so they depend on the queue being empty again after a frame, which
 * LastPriority() reports as -1. The vibration switch in StorageManager is then turned off and on
 * to show that it gates queued events and direct calls alike.
 */
#include "game/managers/HapticSpawnManager.h"

#include "framework/audio/HapticManager.h"
#include "framework/core/Managers.h"
#include "framework/core/StorageManager.h"
#include "game/data/GameDataTypes.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumo::Game::Managers::Tests
{
namespace
{

using OrvaneSDKSlim::HapticManager;
using OrvaneSDKSlim::HapticTypes;
using eEvent = HapticSpawnManager::eEvent;

// A table of the test's own: hits below deaths, a tie between the two slot events, a negative
// priority, a switched-off entry; TutorialTargetDie is not configured.
constexpr std::string_view k_Config = R"({"SettingsData": {"Haptic": {"m_HapticDatas": [
  {"Event": "EnemyGetHit", "HapticType": "LightImpact", "Priority": 2},
  {"Event": "EnemyDie", "HapticType": "MediumImpact", "Priority": 4},
  {"Event": "PlayerShoot", "HapticType": "SoftImpact", "Priority": 1},
  {"Event": "SlotMachineLever", "HapticType": "RigidImpact", "Priority": 3},
  {"Event": "SlotMachineItemStop", "HapticType": "Selection", "Priority": 3},
  {"Event": "SlotMachineWon", "HapticType": "Success", "Priority": -1},
  {"IsWork": false, "Event": "PlayerDie", "HapticType": "Failure", "Priority": 9},
  {"Event": "EnemyGetHit", "HapticType": "HeavyImpact", "Priority": 8}
]}}})";

class HapticSpawnManagerTest : public ::testing::Test
{
protected:
    HapticSpawnManagerTest()
    {
        Data::RegisterGameDataTypes();
        m_Folder.Write("config/GameConfig.json", k_Config);
        m_Folder.Reopen();
        OrvaneSDKSlim::Managers::Instance(); // the registry whose switch HapticManager reads
        HapticManager::HapticListeners.Add(this, [this](HapticTypes i_Type, bool, bool)
                                           { m_Played.push_back(i_Type); });
    }
    // The listener list is static and its lambda captures this, so it must be removed under the
    // same key before m_Played is destroyed.
    ~HapticSpawnManagerTest() override { HapticManager::HapticListeners.RemoveAll(this); }

    HapticSpawnManager& Spawn() { return *HapticSpawnManager::Instance(); }
    // Queues the events in one frame and runs it; answers what played.
    std::vector<HapticTypes> Frame(std::initializer_list<eEvent> i_Events)
    {
        // Clearing first keeps patterns of an earlier call out of the result, since a test may
        // call this several times.
        m_Played.clear();
        for (const eEvent event : i_Events)
            Spawn().Haptic(event);
        m_Scene.RunFrames(1);
        return m_Played;
    }

    Lumo::Engine::Tests::AssetFolder m_Folder;
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    std::vector<HapticTypes> m_Played;
};

TEST_F(HapticSpawnManagerTest, OnePatternAFrameTheHigherPriorityWinsAndTheFirstStaysOnATie)
{
    struct Case
    {
        const char* Name;
        std::initializer_list<eEvent> Events;
        std::vector<HapticTypes> Played;
    };
    // In the volley the priorities arrive as 1, 2, 1, 4: the hit replaces the shot, the second
    // shot loses to the hit, and the death takes over. SlotMachineWon has priority -1, equal to
    // what an empty queue reports, and an equal priority does not replace what is there, so it
    // cannot win even alone.
    const Case cases[] = {
        {"a kill in one hit: the death outranks the hit",
         {eEvent::EnemyGetHit, eEvent::EnemyDie},
         {HapticTypes::MediumImpact}},
        {"the same in the other order", {eEvent::EnemyDie, eEvent::EnemyGetHit}, {HapticTypes::MediumImpact}},
        {"a volley that kills",
         {eEvent::PlayerShoot, eEvent::EnemyGetHit, eEvent::PlayerShoot, eEvent::EnemyDie},
         {HapticTypes::MediumImpact}},
        {"a tie keeps the first",
         {eEvent::SlotMachineItemStop, eEvent::SlotMachineLever},
         {HapticTypes::Selection}},
        {"a negative priority never plays", {eEvent::SlotMachineWon}, {}},
        {"a switched-off entry is skipped, not the next of its event", {eEvent::PlayerDie}, {}},
        {"an unconfigured event is ignored", {eEvent::TutorialTargetDie}, {}},
        {"the first entry of an event counts", {eEvent::EnemyGetHit}, {HapticTypes::LightImpact}},
        {"nothing queued", {}, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(Frame(test.Events), test.Played);
        EXPECT_EQ(Spawn().LastPriority(), -1) << "the queue empties every frame";
    }
}

TEST_F(HapticSpawnManagerTest, WithVibrationOffNothingIsQueuedAndDirectCallsPlayNothing)
{
    OrvaneSDKSlim::StorageManager::Instance()->SetIsVibrationOn(false);
    // LastPriority() is read before a frame runs, so this shows that the event is refused when it
    // is queued and not merely silenced when it would play.
    Spawn().Haptic(eEvent::EnemyDie);
    EXPECT_EQ(Spawn().LastPriority(), -1);
    EXPECT_FALSE(HapticManager::Haptic(HapticTypes::Success, false, true)); // as a button calls it
    EXPECT_EQ(Frame({eEvent::EnemyGetHit}), std::vector<HapticTypes>{});

    // The death refused above must not come back: its priority 4 would beat the 2 of this hit, and
    // MediumImpact would play instead of LightImpact.
    OrvaneSDKSlim::StorageManager::Instance()->SetIsVibrationOn(true);
    EXPECT_EQ(Frame({eEvent::EnemyGetHit}), std::vector<HapticTypes>{HapticTypes::LightImpact});
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
