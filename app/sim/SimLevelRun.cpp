#include "app/sim/SimLevelRun.h"

#include "app/cli/TemporaryFolder.h"
#include "app/harness/AdWatcher.h"
#include "app/harness/LevelEndTap.h"
#include "app/harness/SimBot.h"
#include "app/harness/SimSession.h"
#include "app/harness/SlotFreePull.h"
#include "app/harness/WelcomeTap.h"
#include "app/sim/LevelTally.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/data/LevelData.h"
#include "game/managers/CoinManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/coins/CoinEarnIcon.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <memory>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Data::LevelData;
using Game::Managers::CoinManager;
using Game::Managers::GameManager;
using OrvaneSDKSlim::GameManagerV1::eGameState;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// Simulated seconds allowed for the next level to be ready: the ended level's pause, the cover
// closing and the build.
constexpr double k_LoadSeconds = 20.0;
// Simulated seconds allowed for the coin icons still flying when a level ends to land (a pick-up
// flight lasts under a second; a coin box may still be paying).
constexpr double k_LandingSeconds = 5.0;

bool hasPlayer(const Engine::Scene& i_Scene)
{
    for (const CharacterBase* const character : i_Scene.FindObjectsOfType<CharacterBase>())
        if (character->IsMainPlayer())
            return true;
    return false;
}

// Whether the game has restarted since the last Clear.
class ResetWatch
{
public:
    ResetWatch()
    {
        GameManagerBase::OnGameReset.Add(this, [this] { m_Seen = true; });
    }
    ResetWatch(const ResetWatch&) = delete;
    ResetWatch& operator=(const ResetWatch&) = delete;
    ~ResetWatch() { GameManagerBase::OnGameReset.RemoveAll(this); }

    bool Seen() const { return m_Seen; }
    void Clear() { m_Seen = false; }

private:
    bool m_Seen = false;
};

std::unique_ptr<SimSession> bootSession(const SimLevelRunSetup& i_Setup, const std::int32_t i_Level,
                                        const std::filesystem::path& i_DataFolder, std::string& o_Problem)
{
    SimSetup setup;
    setup.AssetsFolder = i_Setup.AssetsFolder;
    setup.DataFolder = i_DataFolder;
    setup.Level = i_Level;
    setup.LevelFile = i_Setup.LevelFile;
    setup.Seed = i_Setup.Seed;
    setup.DummyAds = i_Setup.DummyAds;
    setup.RemoteConfig = i_Setup.RemoteConfig;
    setup.AdNetwork = i_Setup.AdNetwork;
    setup.FrameTime = i_Setup.FrameTime;
    setup.Trace = i_Setup.Trace;
    setup.AudioFile = i_Setup.AudioFile;
    return SimSession::Boot(std::move(setup), o_Problem);
}

// Runs frames until a level is built with its player and waits to be started (after a restart,
// when one is awaited).
bool waitForLevel(SimSession& io_Session, const ResetWatch* const i_Restart, std::string& o_Problem)
{
    const auto ready = [&io_Session, i_Restart]
    {
        const GameManager* const manager = GameManager::Instance();
        return (i_Restart == nullptr || i_Restart->Seen()) && manager != nullptr &&
               manager->GameState() == eGameState::Idle && hasPlayer(io_Session.GetScene());
    };
    const auto frames = static_cast<std::int64_t>(std::ceil(k_LoadSeconds / io_Session.FrameTime()));
    for (std::int64_t frame = 0; frame < frames && !ready(); ++frame)
        if (!io_Session.RunFrame(o_Problem))
            return false;
    if (!ready())
    {
        o_Problem = fmt::format("level {} has no player character to play with.", LevelData::Level());
        return false;
    }
    return true;
}

const char* resultOf(const GameManager::eExtraGameState i_State)
{
    switch (i_State)
    {
    case GameManager::eExtraGameState::Finished:
        return "won";
    case GameManager::eExtraGameState::GameOver:
        return "lost";
    default:
        return "timeout";
    }
}

bool isCoinFlying(const Engine::Scene& i_Scene)
{
    for (const Game::UI::CoinEarnIcon* const icon : i_Scene.FindObjectsOfType<Game::UI::CoinEarnIcon>())
        if (icon->IsFlying())
            return true;
    return false;
}

// Runs frames until no coin icon is in the air, so that the coins of a level land while its tally
// counts them and before a run ends with its last level.
bool landCoinFlights(SimSession& io_Session, std::string& o_Problem)
{
    const auto frames = static_cast<std::int64_t>(std::ceil(k_LandingSeconds / io_Session.FrameTime()));
    for (std::int64_t frame = 0; frame < frames && isCoinFlying(io_Session.GetScene()); ++frame)
        if (!io_Session.RunFrame(o_Problem))
            return false;
    return true;
}

// Starts the loaded level with the welcome screen's tap and lets the bot play it until it ends or
// its limit is reached, then lets the coins still flying land.
bool playLoadedLevel(SimSession& io_Session, SimBot& io_Bot, const SimLevelRunSetup& i_Setup,
                     SimLevelResult& o_Result, std::string& o_Problem)
{
    GameManager& manager = *GameManager::Instance();
    o_Result.Level = LevelData::Level();
    if (i_Setup.Bot == "aim")
    {
        const std::int32_t before = CoinManager::Instance().CoinCount();
        if (!UseFreeSlotPull(io_Session, o_Problem))
            return false;
        o_Result.SlotCoins = CoinManager::Instance().CoinCount() - before;
    }
    const LevelTally tally(o_Result);
    AdWatcher ads(i_Setup.WatchAds);
    if (!StartLevelByWelcomeTap(io_Session, ads, o_Problem))
        return false;
    const auto start = std::chrono::steady_clock::now();
    const double startTime = Engine::Time::GameTime();
    const auto withinLimit = [&i_Setup, startTime](const std::int64_t i_Frames)
    {
        return i_Setup.FrameLimit ? i_Frames < *i_Setup.FrameLimit
                                  : Engine::Time::GameTime() - startTime < i_Setup.TimeoutGameSeconds;
    };
    std::int64_t frames = 0;
    for (; manager.IsLevelOpen() && withinLimit(frames); ++frames)
    {
        if (!ads.Step(io_Session))
            io_Bot.Step(io_Session.GetScene());
        if (!io_Session.RunFrame(o_Problem))
            return false;
    }
    io_Bot.Release();
    o_Result.GameSeconds = Engine::Time::GameTime() - startTime;
    o_Result.PlayerSeconds = static_cast<double>(frames) * io_Session.FrameTime();
    o_Result.Result = resultOf(manager.ExtraGameState());
    o_Result.ContinuesUsed = manager.CurrContinueAmount();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    o_Result.RealMilliseconds = elapsed.count();
    return landCoinFlights(io_Session, o_Problem);
}

// Moves past the ended level through its screen: a win is claimed (and counted, and the game
// reset for the next level); a loss or a timeout moves the current level on and restarts, unless
// it was the range's last level.
bool moveOn(SimSession& io_Session, const SimLevelRunSetup& i_Setup, const bool i_IsLast,
            SimLevelResult& io_Played, std::string& o_Problem)
{
    if (io_Played.Result == "won")
        return ClaimWinByTap(io_Session, i_Setup.ClaimVideo, io_Played.Claimed, o_Problem);
    if (i_IsLast)
        return true;
    LevelData::SetLevel(LevelData::Level() + 1);
    // Nothing in the game ends a level that is still open.
    if (io_Played.Result == "timeout")
    {
        GameManager::Instance()->ResetGame();
        return true;
    }
    return RestartLossByTap(io_Session, o_Problem);
}

using LevelEnded = std::function<void(const SimLevelResult&)>;

void report(SimLevelRunResult& io_Run, const SimLevelResult& i_Level, const LevelEnded& i_LevelEnded)
{
    io_Run.Levels.push_back(i_Level);
    if (i_LevelEnded)
        i_LevelEnded(i_Level);
}

// Each level with a bot of its own too, so that it plays exactly as it would alone.
bool playFresh(const SimLevelRunSetup& i_Setup, const LevelEnded& i_LevelEnded, SimLevelRunResult& io_Run)
{
    for (std::int32_t level = i_Setup.FirstLevel; level <= i_Setup.LastLevel; ++level)
    {
        const std::unique_ptr<SimBot> bot = SimBot::Create(i_Setup.Bot, i_Setup.Seed);
        std::optional<TemporaryFolder> data = TemporaryFolder::Create("lumo-sim-levels", io_Run.Problem);
        if (!data)
            return false;
        std::unique_ptr<SimSession> session = bootSession(i_Setup, level, data->Path(), io_Run.Problem);
        SimLevelResult played;
        if (session == nullptr || !waitForLevel(*session, nullptr, io_Run.Problem) ||
            !playLoadedLevel(*session, *bot, i_Setup, played, io_Run.Problem) ||
            !moveOn(*session, i_Setup, true, played, io_Run.Problem))
            return false;
        session.reset();
        Engine::Input().Reset();
        report(io_Run, played, i_LevelEnded);
    }
    return true;
}

bool playSession(const SimLevelRunSetup& i_Setup, const LevelEnded& i_LevelEnded, SimLevelRunResult& io_Run)
{
    const std::unique_ptr<SimBot> bot = SimBot::Create(i_Setup.Bot, i_Setup.Seed);
    std::optional<TemporaryFolder> temporary;
    if (!i_Setup.DataFolder)
    {
        std::optional<TemporaryFolder> created = TemporaryFolder::Create("lumo-sim-levels", io_Run.Problem);
        if (!created)
            return false;
        temporary.emplace(std::move(*created));
    }
    const std::unique_ptr<SimSession> session = bootSession(
        i_Setup, i_Setup.FirstLevel, temporary ? temporary->Path() : *i_Setup.DataFolder, io_Run.Problem);
    if (session == nullptr)
        return false;
    ResetWatch restart;
    for (std::int32_t level = i_Setup.FirstLevel; level <= i_Setup.LastLevel; ++level)
    {
        SimLevelResult played;
        if (!waitForLevel(*session, level == i_Setup.FirstLevel ? nullptr : &restart, io_Run.Problem) ||
            !playLoadedLevel(*session, *bot, i_Setup, played, io_Run.Problem))
            return false;
        restart.Clear();
        if (!moveOn(*session, i_Setup, level == i_Setup.LastLevel, played, io_Run.Problem))
            return false;
        report(io_Run, played, i_LevelEnded);
    }
    Engine::Input().Reset();
    return true;
}
} // namespace

SimLevelRunResult RunLevels(const SimLevelRunSetup& i_Setup, const LevelEnded& i_LevelEnded)
{
    SimLevelRunResult result;
    if (SimBot::Create(i_Setup.Bot) == nullptr)
    {
        result.Problem = fmt::format("there is no bot named '{}'.", i_Setup.Bot);
        return result;
    }
    result.Succeeded = i_Setup.FreshLevels ? playFresh(i_Setup, i_LevelEnded, result)
                                           : playSession(i_Setup, i_LevelEnded, result);
    return result;
}

std::string FormatLevelResultJson(const SimLevelResult& i_Result)
{
    return fmt::format(
        R"({{"level":{},"result":"{}","gameSeconds":{:.3f},"realMilliseconds":{:.1f},)"
        R"("shots":{},"hits":{},"kills":{},"deaths":{},"continuesUsed":{},"coins":{},"coinsCredited":{},)"
        R"("claimed":{},"slotCoins":{},"playerSeconds":{:.3f}}})",
        i_Result.Level, i_Result.Result, i_Result.GameSeconds, i_Result.RealMilliseconds, i_Result.Shots,
        i_Result.Hits, i_Result.Kills, i_Result.Deaths, i_Result.ContinuesUsed, i_Result.Coins,
        i_Result.CoinsCredited, i_Result.Claimed, i_Result.SlotCoins, i_Result.PlayerSeconds);
}

std::string FormatLevelResultText(const SimLevelResult& i_Result)
{
    return fmt::format(
        "Level {}: {} after {:.3f} s of game time, {:.3f} s of the player's ({:.1f} ms real); {} shots, "
        "{} hits, {} kills, {} deaths, {} continues used; {} coins, {} coins credited, {} claimed{}.",
        i_Result.Level, i_Result.Result, i_Result.GameSeconds, i_Result.PlayerSeconds,
        i_Result.RealMilliseconds, i_Result.Shots, i_Result.Hits, i_Result.Kills, i_Result.Deaths,
        i_Result.ContinuesUsed, i_Result.Coins, i_Result.CoinsCredited, i_Result.Claimed,
        i_Result.SlotCoins != 0
            ? fmt::format("; {} coins from the slot machine before it", i_Result.SlotCoins)
            : std::string());
}

} // namespace Lumo::App::Sim
