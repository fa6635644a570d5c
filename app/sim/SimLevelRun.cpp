#include "app/sim/SimLevelRun.h"

#include "app/sim/SimBot.h"
#include "app/sim/SimSession.h"
#include "app/sim/TemporaryFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/objects/BulletCharacter.h"
#include "game/objects/Gem.h"
#include "game/objects/TargetBase.h"
#include "game/objects/WeaponBase.h"

#include <chrono>
#include <fmt/format.h>
#include <memory>

namespace Lumo::App::Sim
{

using Game::Characters::CharacterBase;
using Game::Managers::GameManager;

namespace
{
// Frames allowed for the level to be built before it counts as not playable.
constexpr int k_LoadFrames = 240;

bool isPlayer(const CharacterBase* const i_Character)
{
    return i_Character != nullptr && i_Character->IsMainPlayer();
}

// Counts the player's shots, hits, kills, deaths and coins from the game's static events while it lives.
class LevelTally
{
public:
    explicit LevelTally(SimLevelResult& io_Result) : m_Result(io_Result)
    {
        Game::Objects::WeaponBase::ShootListeners.Add(
            this, [this](Game::Objects::WeaponBase&, CharacterBase* i_Shooter,
                         Game::Objects::BulletCharacter&) { m_Result.Shots += isPlayer(i_Shooter) ? 1 : 0; });
        CharacterBase::DamageListeners.Add(
            this, [this](const CharacterBase::DamageData& i_Data, CharacterBase&, int)
            { m_Result.Hits += isPlayer(i_Data.Character.Get()) ? 1 : 0; });
        Game::Objects::TargetBase::DamageListeners.Add(
            this,
            [this](Game::Objects::TargetBase&, const Game::Objects::TargetBase::DamageData& i_Data, int)
            {
                const auto* const bullet =
                    dynamic_cast<const Game::Objects::BulletCharacter*>(i_Data.Bullet.Get());
                m_Result.Hits += bullet != nullptr && isPlayer(bullet->CharacterKiller()) ? 1 : 0;
            });
        CharacterBase::DieListeners.Add(
            this,
            [this](CharacterBase& i_Victim, const CharacterBase::DamageData& i_Data)
            {
                if (i_Victim.IsMainPlayer())
                    ++m_Result.Deaths;
                else if (isPlayer(i_Data.Character.Get()))
                    ++m_Result.Kills;
            });
        // A coin box pays through gems too, so every coin of the level passes here.
        Game::Objects::Gem::PickupListeners.Add(this, [this](const Game::Objects::Gem& i_Gem)
                                                { m_Result.Coins += i_Gem.Count(); });
    }
    LevelTally(const LevelTally&) = delete;
    LevelTally& operator=(const LevelTally&) = delete;
    ~LevelTally()
    {
        Game::Objects::WeaponBase::ShootListeners.RemoveAll(this);
        CharacterBase::DamageListeners.RemoveAll(this);
        Game::Objects::TargetBase::DamageListeners.RemoveAll(this);
        CharacterBase::DieListeners.RemoveAll(this);
        Game::Objects::Gem::PickupListeners.RemoveAll(this);
    }

private:
    SimLevelResult& m_Result;
};

bool hasPlayer(const Engine::Scene& i_Scene)
{
    for (const CharacterBase* const character : i_Scene.FindObjectsOfType<CharacterBase>())
        if (character->IsMainPlayer())
            return true;
    return false;
}

bool playLevel(const SimLevelRunSetup& i_Setup, const std::int32_t i_Level, SimLevelResult& o_Result,
               std::string& o_Problem)
{
    std::unique_ptr<SimBot> bot = SimBot::Create(i_Setup.Bot);
    if (bot == nullptr)
    {
        o_Problem = fmt::format("there is no bot named '{}'.", i_Setup.Bot);
        return false;
    }
    std::optional<TemporaryFolder> temporary;
    if (!i_Setup.DataFolder)
    {
        std::optional<TemporaryFolder> created = TemporaryFolder::Create("lumo-sim-levels", o_Problem);
        if (!created)
            return false;
        temporary.emplace(std::move(*created));
    }
    SimSetup setup;
    setup.AssetsFolder = i_Setup.AssetsFolder;
    setup.DataFolder = i_Setup.DataFolder ? *i_Setup.DataFolder : temporary->Path();
    setup.Level = i_Level;
    setup.LevelFile = i_Setup.LevelFile;
    setup.Seed = i_Setup.Seed;
    setup.FrameTime = i_Setup.FrameTime;
    std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), o_Problem);
    if (session == nullptr)
        return false;

    o_Result.Level = i_Level;
    for (int frame = 0; frame < k_LoadFrames && !hasPlayer(session->GetScene()); ++frame)
        if (!session->RunFrame(o_Problem))
            return false;
    GameManager* const manager = GameManager::Instance();
    if (manager == nullptr || !hasPlayer(session->GetScene()))
    {
        o_Problem = fmt::format("level {} has no player character to play with.", i_Level);
        return false;
    }
    const LevelTally tally(o_Result);
    const auto start = std::chrono::steady_clock::now();
    manager->LevelStarted();
    const double startTime = Engine::Time::GameTime();
    while (manager->IsLevelOpen() && Engine::Time::GameTime() - startTime < i_Setup.TimeoutGameSeconds)
    {
        bot->Step(session->GetScene());
        if (!session->RunFrame(o_Problem))
            return false;
    }
    bot->Release();
    o_Result.GameSeconds = Engine::Time::GameTime() - startTime;
    switch (manager->ExtraGameState())
    {
    case GameManager::eExtraGameState::Finished:
        o_Result.Result = "won";
        break;
    case GameManager::eExtraGameState::GameOver:
        o_Result.Result = "lost";
        break;
    default:
        o_Result.Result = "timeout";
        break;
    }
    o_Result.ContinuesUsed = manager->CurrContinueAmount();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    o_Result.RealMilliseconds = elapsed.count();
    session.reset();
    Engine::Input().Reset();
    return true;
}
} // namespace

SimLevelRunResult RunLevels(const SimLevelRunSetup& i_Setup)
{
    SimLevelRunResult result;
    for (std::int32_t level = i_Setup.FirstLevel; level <= i_Setup.LastLevel; ++level)
    {
        SimLevelResult played;
        if (!playLevel(i_Setup, level, played, result.Problem))
            return result;
        result.Levels.push_back(played);
    }
    result.Succeeded = true;
    return result;
}

std::string FormatLevelResultJson(const SimLevelResult& i_Result)
{
    return fmt::format(R"({{"level":{},"result":"{}","gameSeconds":{:.3f},"realMilliseconds":{:.1f},)"
                       R"("shots":{},"hits":{},"kills":{},"deaths":{},"continuesUsed":{},"coins":{}}})",
                       i_Result.Level, i_Result.Result, i_Result.GameSeconds, i_Result.RealMilliseconds,
                       i_Result.Shots, i_Result.Hits, i_Result.Kills, i_Result.Deaths, i_Result.ContinuesUsed,
                       i_Result.Coins);
}

std::string FormatLevelResultText(const SimLevelResult& i_Result)
{
    return fmt::format(
        "Level {}: {} after {:.3f} s of game time ({:.1f} ms real); {} shots, {} hits, {} kills, "
        "{} deaths, {} continues used; {} coins.",
        i_Result.Level, i_Result.Result, i_Result.GameSeconds, i_Result.RealMilliseconds, i_Result.Shots,
        i_Result.Hits, i_Result.Kills, i_Result.Deaths, i_Result.ContinuesUsed, i_Result.Coins);
}

} // namespace Lumo::App::Sim
