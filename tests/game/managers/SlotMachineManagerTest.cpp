/*
 * Checks the cooldown of the free slot machine pull, first as plain arithmetic in SecondsLeft()
 * and then through the manager with a clock the test controls. The moment of the last pull is kept
 * in Prefs as text in milliseconds, so it outlives a restart of the scene. A negative number of
 * seconds means ready, and a stored "0" stands for never pulled.
 */
#include "game/managers/SlotMachineManager.h"

#include "engine/core/Log.h"
#include "framework/core/Prefs.h"
#include "game/GameTypes.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Lumo::Game::Managers::Tests
{
namespace
{

using OrvaneSDKSlim::Prefs;

constexpr std::int64_t k_Now = 1'800'000'000'000; // milliseconds since the Unix epoch
constexpr std::int32_t k_Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t k_Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t k_Int64Max = std::numeric_limits<std::int64_t>::max();

TEST(SlotMachineManagerTest, TheWaitIsTheCooldownLessTheWholeSecondsSinceTheLastFreePull)
{
    struct Case
    {
        std::int64_t Last;
        std::int64_t Now;
        std::int32_t Left;
    };
    // Zero does not count as ready, so a cooldown of 300 opens at 301 whole seconds. In the last
    // row the elapsed time exceeds 64 bits and is capped at k_Max seconds, which gives 300 -
    // k_Max; in the row above it the wait itself is capped.
    const Case cases[] = {
        {k_Now - 250'000, k_Now, 50},    // 250 s of 300
        {k_Now - 299'999, k_Now, 1},     // 299.999 s counts as 299
        {k_Now - 300'000, k_Now, 0},     // not ready yet
        {k_Now - 300'001, k_Now, 0},     // still 300 whole seconds
        {k_Now - 301'000, k_Now, -1},    // ready
        {k_Now, k_Now, 300},             // just pulled
        {k_Now + 100'000, k_Now, 400},   // the clock went back 100 s: a longer wait
        {k_Now + 999, k_Now, 300},       // -0.999 s truncates toward zero
        {0, k_Now, 300 - 1'800'000'000}, // never pulled: ready
        {k_Int64Max, 0, k_Max},          // a clock far behind the stored moment: never early
        {k_Int64Min, k_Int64Max, 300 - k_Max},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotMachineManager::SecondsLeft(c.Last, c.Now, 300), c.Left) << c.Last << " -> " << c.Now;
}

class SlotMachineTimerTest : public ::testing::Test
{
protected:
    SlotMachineTimerTest()
    {
        Game::RegisterGameTypes();
        m_Folder.Write("config/GameConfig.json", R"({"SettingsData": {"SlotMachine": {"Cooldown": 300}}})");
        m_Timer = SlotMachineManager::Instance();
        // The lambda reads m_Now at each call, so a test moves time just by changing that field.
        m_Timer->SetClock([this] { return m_Now; });
    }

    // The fallback text tells a key that was never written from a stored "0".
    static std::string Stored() { return Prefs::GetString(SlotMachineManager::LastKey, "<none>"); }

    Engine::Tests::AssetFolder m_Folder;
    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    SlotMachineManager* m_Timer = nullptr;
    std::int64_t m_Now = k_Now;
};

TEST_F(SlotMachineTimerTest, AFreshInstallIsReadyAtOnceAndStoresTheZeroDate)
{
    EXPECT_EQ(Stored(), "<none>");
    // Reading the timer has a side effect: with nothing stored yet, it writes the zero date.
    EXPECT_LT(m_Timer->TimerSecCount(), 0);
    EXPECT_EQ(Stored(), "0");
}

TEST_F(SlotMachineTimerTest, AFreePullStartsTheCooldownWhichCountsDownWithTheClock)
{
    m_Timer->InitNewTimer();
    EXPECT_EQ(Stored(), std::to_string(k_Now));
    EXPECT_EQ(m_Timer->TimerSecCount(), 300);
    m_Now += 250'000;
    EXPECT_EQ(m_Timer->TimerSecCount(), 50);
    EXPECT_EQ(UI::HoursMinutesTime::Format(m_Timer->TimerSecCount(), true), "50s");
    m_Now += 51'000;
    EXPECT_LT(m_Timer->TimerSecCount(), 0);
    // A relaunch reads the same moment back.
    m_Scene.Restart();
    // The restart calls for a fresh Instance(), and the test clock has to be set on it again. The
    // pull is now 250 + 51 = 301 s old, hence -1.
    SlotMachineManager* const relaunched = SlotMachineManager::Instance();
    relaunched->SetClock([this] { return m_Now; });
    EXPECT_EQ(relaunched->TimerSecCount(), -1);
    relaunched->ClearTimer();
    EXPECT_EQ(Stored(), "0");
}

TEST_F(SlotMachineTimerTest, ADeviceClockMovedBackwardsMakesTheWaitLongerNeverShorter)
{
    m_Timer->InitNewTimer();
    // One hour back makes the elapsed time -3600 s, and subtracting that from 300 gives 3900.
    m_Now -= 3'600'000;
    EXPECT_EQ(m_Timer->TimerSecCount(), 300 + 3600);
}

TEST_F(SlotMachineTimerTest, AnUnreadableStoredMomentIsReplacedByTheZeroDate)
{
    Engine::Log::SetEnabled(false);
    // "12abc" shows that leading digits are not enough, and the long number is beyond the 64-bit
    // range. Each is overwritten with "0" by the read itself, so the pull is ready.
    for (const char* const stored : {"soon", "12abc", "", "99999999999999999999999"})
    {
        Prefs::SetString(SlotMachineManager::LastKey, stored);
        EXPECT_LT(m_Timer->TimerSecCount(), 0) << stored;
        EXPECT_EQ(Stored(), "0") << stored;
    }
}

} // namespace
} // namespace Lumo::Game::Managers::Tests
