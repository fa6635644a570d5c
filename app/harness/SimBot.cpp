/*
 * Creates bots by name and drives a session frame by frame with one. In each frame the ad watcher
 * goes first, then the bot unless an ad is showing, and then the session runs the frame, so input
 * is queued before the frame that should see it.
 */
#include "app/harness/SimBot.h"

#include "app/harness/AdWatcher.h"
#include "app/harness/SimAimBot.h"
#include "app/harness/SimPlayerBot.h"
#include "app/harness/SimSession.h"

#include <array>

namespace Lumo::App::Sim
{

namespace
{
// Never touches the screen: the player fires nothing and the enemies win.
class SimIdleBot final : public SimBot
{
public:
    void Step(const Engine::Scene&) override {}
};

// Kept in step with Create by hand: a new bot needs an entry here and a branch there.
constexpr std::array<std::string_view, 3> k_Names = {"aim", "idle", "player"};
} // namespace

std::unique_ptr<SimBot> SimBot::Create(const std::string_view i_Name, const std::uint32_t i_Seed)
{
    if (i_Name == "aim")
        return std::make_unique<SimAimBot>();
    if (i_Name == "idle")
        return std::make_unique<SimIdleBot>();
    if (i_Name == "player")
        return std::make_unique<SimPlayerBot>(i_Seed);
    return nullptr;
}

std::span<const std::string_view> SimBot::Names()
{
    return k_Names;
}

bool RunFramesWithBot(SimSession& io_Session, SimBot* const i_Bot, const std::int64_t i_Count,
                      std::string& o_Problem, AdWatcher* const i_Ads)
{
    // With nothing to step before each frame, the session runs the whole count itself.
    if (i_Bot == nullptr && i_Ads == nullptr)
        return io_Session.RunFrames(i_Count, o_Problem);
    for (std::int64_t frame = 0; frame < i_Count; ++frame)
    {
        const bool adShown = i_Ads != nullptr && i_Ads->Step(io_Session);
        if (!adShown && i_Bot != nullptr)
            i_Bot->Step(io_Session.GetScene());
        if (!io_Session.RunFrame(o_Problem))
            return false;
    }
    // Keeps a finger from staying down after the last frame; a count of 0 also gets here.
    if (i_Bot != nullptr)
        i_Bot->Release();
    return true;
}

} // namespace Lumo::App::Sim
