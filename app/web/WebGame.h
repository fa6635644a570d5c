#pragma once
// The game as the browser page runs it: the canvas, the loop, the booted session and the
// renderer, made once the saved data is loaded and kept for as long as the page lives. WebMain
// builds it; WebGameHooks answers the page's scripts (and the browser tests) from it.

#include "app/harness/SimSession.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebLoop.h"
#include "engine/render/gl/SceneRenderer.h"

#include <cstdint>
#include <memory>

namespace Lumo::App::Web
{

struct WebGame
{
    std::unique_ptr<Engine::WebCanvas> Canvas;
    std::unique_ptr<Engine::WebLoop> Loop;
    std::unique_ptr<Sim::SimSession> Session;
    std::unique_ptr<Engine::SceneRenderer> Renderer;
    std::int64_t FramesPresented = 0;
    // Milliseconds from the page's start to its first drawn frame.
    double FirstFrameMilliseconds = 0.0;
    int EnemiesKilled = 0;
};

// The page's game; null until it booted.
WebGame* Game();

// Checkpoints the preferences store and copies the data folder to the browser's storage.
void CommitSavedData();

} // namespace Lumo::App::Web
