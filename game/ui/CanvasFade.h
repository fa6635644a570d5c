#pragma once
// The full-screen cover behind every restart. The game manager closes it (Fade(1, callback)) and
// rebuilds the level once it is closed; on the game reset the cover waits three frames and a
// level template, then opens and switches itself off. A new fade always cancels the running one,
// whose callback is then never called. Lives on the cover object, beside its full-screen image.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Lumo::Engine
{
class Image;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{
struct FadeData;
}

namespace Lumo::Game::UI
{

class CanvasFade : public Engine::Component
{
public:
    using TweenCallback = std::function<void()>;

    // Fades the cover to i_EndValue (a close goes to the configured opacity; an open waits for a
    // level template and goes to 0) and then calls i_TweenCallback, which may be empty.
    void Fade(float i_EndValue, TweenCallback i_TweenCallback);

    void Reflect(Engine::Reflector&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static const OrvaneSDKSlim::FadeData& fadeData();
    static bool hasLevelTemplate();
    Engine::Image* image() const;
    void tweenAlpha(float i_EndValue);
    void gameRestartCallback();
    void fadeCompletedCallback();
    Engine::Routine levelWaitRoutine();
    Engine::Routine reopenRoutine();

    TweenCallback m_TweenCallback;
};

} // namespace Lumo::Game::UI
