#pragma once
// Plays a script's actions into a running scene as their game time comes: pointer taps and moves
// go to the input state (applied in the next frame's input phase), damage and kills to the named
// character or target, presses to the named button, calls to the game manager; a screen wait holds
// the actions after it until the menu manager lists the screen as open. Each action played is traced. A
// script that names an object the scene does not have (or one of the wrong kind) stops the run with a problem
// naming the action.

#include "app/harness/SimScript.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class CanvasSystem;
class Scene;
} // namespace Lumo::Engine

namespace Lumo::App::Sim
{

class SimTracer;

class SimScriptPlayer
{
public:
    SimScriptPlayer(SimScript i_Script, const SimTracer* i_Tracer);

    // Plays every action whose time has come by the game time; nothing, or the problem that stopped it.
    std::optional<std::string> PlayDue(Engine::Scene& io_Scene, Engine::CanvasSystem& io_Canvases,
                                       double i_GameTime);
    bool IsFinished() const { return m_Next == m_Script.Actions.size(); }

private:
    std::optional<std::string> play(const SimAction& i_Action, Engine::Scene& io_Scene,
                                    Engine::CanvasSystem& io_Canvases) const;
    std::optional<std::string> hurt(const SimAction& i_Action, Engine::Scene& io_Scene) const;
    std::optional<std::string> press(const SimAction& i_Action, Engine::Scene& io_Scene,
                                     Engine::CanvasSystem& io_Canvases) const;
    static std::optional<std::string> call(const SimAction& i_Action);
    static bool isScreenOpen(std::string_view i_ScreenObject);
    void trace(const SimAction& i_Action) const;

    SimScript m_Script;
    const SimTracer* m_Tracer;
    std::size_t m_Next = 0;
    // Game seconds every action still to come is late by: the time spent waiting so far.
    double m_Shift = 0.0;
    // The next action is a WaitScreen that has started waiting.
    bool m_Waiting = false;
};

} // namespace Lumo::App::Sim
