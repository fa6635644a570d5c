#pragma once
// A player stand-in for headless runs: before every frame it looks at the scene and touches the
// screen the way a person would, through the engine's pointer input only, so everything it does
// goes down the same path as a finger or a mouse.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Scene;
}

namespace Lumo::App::Sim
{

class AdWatcher;
class SimSession;

class SimBot
{
public:
    virtual ~SimBot() = default;

    // Looks at the scene and queues this frame's pointer events.
    virtual void Step(const Engine::Scene& i_Scene) = 0;
    // Lifts a finger that is still down (the run is over).
    virtual void Release() {}

    // The bot of that name, or null; bots that play by chance draw it from i_Seed.
    static std::unique_ptr<SimBot> Create(std::string_view i_Name, std::uint32_t i_Seed = 1);
    static std::span<const std::string_view> Names();

protected:
    SimBot() = default;
    SimBot(const SimBot&) = default;
    SimBot& operator=(const SimBot&) = default;
};

// Runs the frames with the bot stepping before each (plain frames without one); stops early on a
// script problem. With an ad watcher, an ad on the screen is watched and closed first, and the bot
// waits meanwhile.
bool RunFramesWithBot(SimSession& io_Session, SimBot* i_Bot, std::int64_t i_Count, std::string& o_Problem,
                      AdWatcher* i_Ads = nullptr);

} // namespace Lumo::App::Sim
