/*
 * Plays a level with a bot in a booted session and measures the played frames, their drawing when
 * a drawer is given, and the rebuilds of the level. RunBench sets up the bot, a temporary data
 * folder and the session, then BenchPlay does the run: wait for the level, start it, play the
 * frames, and rebuild until enough samples exist. Rebuilds forced by a level that ended during
 * play count towards those samples. Failures travel up as false with a sentence in the problem
 * string.
 */
#include "app/bench/BenchRun.h"

#include "app/cli/TemporaryFolder.h"
#include "app/harness/SimBot.h"
#include "app/harness/SimSession.h"
#include "app/harness/WelcomeTap.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/managers/GameManager.h"
#include "game/managers/LevelSpawner.h"

#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace Lumo::App::Sim
{

using Game::Managers::GameManager;

namespace
{
// Frames allowed for a level to be built (and for the screen cover to close before a rebuild).
constexpr int k_LoadFrames = 240;

bool HasPlayer(const Engine::Scene& i_Scene)
{
    for (const Game::Characters::CharacterBase* const character :
         i_Scene.FindObjectsOfType<Game::Characters::CharacterBase>())
        if (character->IsMainPlayer())
            return true;
    return false;
}

// Notes the two ends of a rebuild as the game announces them: the reset that tears the level down
// and the spawner's report that the new level stands.
class RebuildWatch
{
public:
    // The listeners are registered under this object's address and capture it, which is why the
    // class cannot be copied and why the destructor has to remove them: the events are static and
    // outlive the watch.
    RebuildWatch()
    {
        OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Add(this, [this] { m_TornDown = true; });
        Game::Managers::LevelSpawner::InitCompletedListeners.Add(this, [this] { m_Built = true; });
    }
    RebuildWatch(const RebuildWatch&) = delete;
    RebuildWatch& operator=(const RebuildWatch&) = delete;
    ~RebuildWatch()
    {
        OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.RemoveAll(this);
        Game::Managers::LevelSpawner::InitCompletedListeners.RemoveAll(this);
    }

    // Forgets what was announced earlier, such as the first load of the level, so the flags speak
    // of the coming rebuild. Call it before ResetGame.
    void Arm()
    {
        m_TornDown = false;
        m_Built = false;
    }
    bool TornDown() const { return m_TornDown; }
    bool Built() const { return m_Built; }

private:
    bool m_TornDown = false;
    bool m_Built = false;
};

double Milliseconds(const Engine::FrameProfile::Clock::duration i_Duration)
{
    return std::chrono::duration<double, std::milli>(i_Duration).count();
}

// Processor time by one of the clocks: this thread's, or the whole process's (every thread).
double CpuMicroseconds(const clockid_t i_Clock)
{
    timespec now{};
    clock_gettime(i_Clock, &now);
    // Joins both parts of the time in microseconds: 2 s and 500000 ns give 2000500.
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double MicrosecondsSince(const std::chrono::steady_clock::time_point i_Start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - i_Start).count();
}

// The drawn frames' timings and contents, gathered into the report's figures.
class DrawRecorder
{
public:
    void Draw(BenchFrameDrawer& io_Drawer, SimSession& io_Session)
    {
        const auto start = std::chrono::steady_clock::now();
        // The process clock adds up all threads, so this figure can exceed the wall-clock time
        // when several of them draw at once.
        const double cpuStart = CpuMicroseconds(CLOCK_PROCESS_CPUTIME_ID);
        const BenchDrawnFrame frame = io_Drawer.Draw(io_Session);
        m_CpuMicroseconds.push_back(CpuMicroseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        m_Microseconds.push_back(MicrosecondsSince(start));
        m_DrawCalls.push_back(frame.DrawCalls);
        m_Triangles.push_back(frame.Triangles);
        m_ShadowCasters.push_back(frame.ShadowCasters);
    }

    BenchDrawReport Report(const glm::ivec2 i_Size) const
    {
        // Filled by position, and all but the size are of one type: the order has to follow the
        // members of BenchDrawReport, or figures would change places without a compile error.
        return {i_Size,
                SpreadOf(m_Microseconds),
                SpreadOf(m_CpuMicroseconds),
                SpreadOf(m_DrawCalls),
                SpreadOf(m_Triangles),
                SpreadOf(m_ShadowCasters)};
    }

private:
    std::vector<double> m_Microseconds;
    std::vector<double> m_CpuMicroseconds;
    std::vector<double> m_DrawCalls;
    std::vector<double> m_Triangles;
    std::vector<double> m_ShadowCasters;
};

double PeakResidentMegabytes()
{
    // The kernel keeps a high-water mark for the whole process, so a later run in the same process
    // reports at least the peak of those before it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux counts kilobytes
}

// Carries one run through its stages and holds the samples. It keeps references to the options,
// session and bot, which have to outlive it; the drawer may be null, and then nothing is drawn.
class BenchPlay
{
public:
    BenchPlay(const BenchOptions& i_Options, SimSession& io_Session, SimBot& io_Bot,
              BenchFrameDrawer* io_Drawer)
        : m_Options(i_Options), m_Session(io_Session), m_Bot(io_Bot), m_Drawer(io_Drawer)
    {
    }

    bool Run(BenchReport& o_Report, std::string& o_Problem)
    {
        Engine::Engine& engine = m_Session.GetEngine();
        // Switched on before the first frame, because play and rebuilds both read the profile of
        // the last frame.
        engine.SetProfiling(true);
        if (!waitForLevel(o_Problem))
            return false;
        m_Manager = GameManager::Instance();
        // waitForLevel also returns true when its frames run out, so this is where a level that
        // brought no player is found out.
        if (m_Manager == nullptr || !HasPlayer(m_Session.GetScene()))
        {
            o_Problem = fmt::format("{} has no player character to play with.", o_Report.Level);
            return false;
        }
        if (!StartLevelByWelcomeTap(m_Session, o_Problem))
            return false;
        // Counts recorded frames, so those spent on rebuilds in between do not use up the
        // requested number.
        while (static_cast<std::int64_t>(m_Frames.FrameCount()) < m_Options.Frames)
        {
            if (!m_Manager->IsLevelOpen())
            {
                // The level has ended: build it again and start it as at the beginning. The
                // rebuild is timed like the ones after play.
                if (!rebuild(o_Problem))
                    return false;
                ++o_Report.Restarts;
                if (!StartLevelByWelcomeTap(m_Session, o_Problem))
                    return false;
            }
            // The bot acts before the processor clock is read, which keeps its own cost out of the
            // frame's figure.
            m_Bot.Step(m_Session.GetScene());
            const double cpuStart = CpuMicroseconds(CLOCK_THREAD_CPUTIME_ID);
            if (!m_Session.RunFrame(o_Problem))
                return false;
            m_FrameCpuMicroseconds.push_back(CpuMicroseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
            m_Frames.Add(engine.LastFrameProfile());
            o_Report.PhysicsSteps += engine.LastFrameProfile().PhysicsSteps;
            // Drawn after the frame's time and profile have been taken, so drawing does not enter
            // the phases.
            if (m_Drawer != nullptr)
                m_Drawing.Draw(*m_Drawer, m_Session);
        }
        m_Bot.Release();
        // Tops up the samples that play produced. With 5 asked for and 2 restarts during play, 3
        // more follow; after 7 restarts none do, and all 7 are reported.
        while (static_cast<std::int32_t>(m_RebuildMilliseconds.size()) < m_Options.Rebuilds)
            if (!rebuild(o_Problem))
                return false;

        o_Report.Frames = static_cast<std::int64_t>(m_Frames.FrameCount());
        for (std::size_t i = 0; i < BenchPhaseCount; ++i)
            o_Report.Phases[i] = m_Frames.SpreadOf(static_cast<BenchPhase>(i));
        o_Report.FrameCpuMicroseconds = SpreadOf(m_FrameCpuMicroseconds);
        if (m_Drawer != nullptr)
            o_Report.Drawing = m_Drawing.Report(m_Drawer->Size());
        o_Report.Rebuilds = static_cast<std::int32_t>(m_RebuildMilliseconds.size());
        o_Report.RebuildMilliseconds = SpreadOf(m_RebuildMilliseconds);
        o_Report.RebuildFrames = m_RebuildFrames;
        return true;
    }

private:
    // Runs frames until a player exists, 240 at most. False means that a frame failed, not that
    // the wait was in vain.
    bool waitForLevel(std::string& o_Problem)
    {
        for (int frame = 0; frame < k_LoadFrames && !HasPlayer(m_Session.GetScene()); ++frame)
            if (!m_Session.RunFrame(o_Problem))
                return false;
        return true;
    }

    // The game's restart, timed from the frame that tears the level down to the new level's first
    // frame (where its objects run their start hooks); the frames spent closing the screen cover
    // before it are not part of the rebuild.
    bool rebuild(std::string& o_Problem)
    {
        m_Bot.Release();
        m_Watch.Arm();
        m_Manager->ResetGame();
        double milliseconds = 0.0;
        std::int32_t frames = 0;
        bool built = false;
        // Twice the load limit, as closing the cover and building the level both have to fit: 480
        // frames.
        for (int frame = 0; frame < 2 * k_LoadFrames; ++frame)
        {
            if (!m_Session.RunFrame(o_Problem))
                return false;
            // Tested after the frame has run, so the frame in which the teardown happened is
            // itself counted.
            if (!m_Watch.TornDown())
                continue;
            milliseconds += Milliseconds(m_Session.GetEngine().LastFrameProfile().FrameDuration());
            ++frames;
            // Looks at what the previous frame found, so that one more frame is timed after the
            // level stands. With the teardown in frame 30 and the level built in frame 32, the
            // rebuild ends with frame 33 and spans 4 frames.
            if (built)
            {
                m_RebuildMilliseconds.push_back(milliseconds);
                m_RebuildFrames = std::max(m_RebuildFrames, frames);
                return true;
            }
            built = m_Watch.Built() && HasPlayer(m_Session.GetScene());
        }
        o_Problem = "the level was not built again within the frames a restart may take.";
        return false;
    }

    const BenchOptions& m_Options;
    SimSession& m_Session;
    SimBot& m_Bot;
    BenchFrameDrawer* m_Drawer;
    GameManager* m_Manager = nullptr;
    DrawRecorder m_Drawing;
    RebuildWatch m_Watch;
    BenchFrameRecorder m_Frames;
    std::vector<double> m_FrameCpuMicroseconds;
    std::vector<double> m_RebuildMilliseconds;
    std::int32_t m_RebuildFrames = 0;
};
} // namespace

// Needs a LevelFile or a Level in the options: without a file, Level is read unchecked. A null
// drawer means a run without drawing.
BenchRunResult RunBench(const BenchOptions& i_Options, BenchFrameDrawer* io_Drawer)
{
    BenchRunResult result;
    BenchReport& report = result.Report;
    report.Level =
        i_Options.LevelFile ? i_Options.LevelFile->string() : fmt::format("level {}", *i_Options.Level);
    report.Bot = i_Options.Bot;
    report.Seed = i_Options.Seed;

    const std::unique_ptr<SimBot> bot = SimBot::Create(i_Options.Bot, i_Options.Seed);
    if (bot == nullptr)
    {
        result.Problem = fmt::format("there is no bot named '{}'.", i_Options.Bot);
        return result;
    }
    // Declared outside the session's block so that the folder object outlives the session that
    // stores its data there.
    std::optional<TemporaryFolder> data = TemporaryFolder::Create("lumo-bench-data", result.Problem);
    if (!data)
        return result;
    SimSetup setup;
    setup.AssetsFolder = i_Options.AssetsFolder;
    setup.DataFolder = data->Path();
    setup.Level = i_Options.Level;
    setup.LevelFile = i_Options.LevelFile;
    setup.Seed = i_Options.Seed;
    setup.DummyAds = i_Options.DummyAds;
    // The session lives just as long as this block. The play object is destroyed before it, which
    // takes the rebuild listeners away while the session still stands.
    if (std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), result.Problem))
    {
        BenchPlay play(i_Options, *session, *bot, io_Drawer);
        result.Succeeded = play.Run(report, result.Problem);
        // Read inside the block, while the session still holds its memory, and also when the run
        // failed.
        report.Memory = ReadProcessMemory();
    }
    Engine::Input().Reset(); // the bot's pointer events must not reach a later run
    report.PeakResidentMegabytes = PeakResidentMegabytes();
    return result;
}

} // namespace Lumo::App::Sim
