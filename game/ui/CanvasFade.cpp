#include "game/ui/CanvasFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/Image.h"
#include "framework/core/FadeData.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::FadeData;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// The frames a reopen waits after a game reset, so the rebuilt level has drawn once.
constexpr int k_ReopenFrames = 3;
} // namespace

const FadeData& CanvasFade::fadeData()
{
    static const FadeData s_Defaults;
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->FadeData : s_Defaults;
}

bool CanvasFade::hasLevelTemplate()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return false;
    const Engine::TemplateRef<Managers::LevelObject>* const level = config->LevelData.GetLevel();
    return level != nullptr && !level->IsEmpty();
}

Engine::Image* CanvasFade::image() const
{
    return GetComponent<Engine::Image>();
}

void CanvasFade::Start()
{
    Component::Start();
    if (Engine::Image* const cover = image())
        cover->SetColor(fadeData().Color.WithAlpha(1.0f));
    gameRestartCallback();
    GameManagerBase::OnGameReset.Add(this, &CanvasFade::gameRestartCallback);
}

void CanvasFade::OnDestroy()
{
    GameManagerBase::OnGameReset.Remove(this, &CanvasFade::gameRestartCallback);
    Component::OnDestroy();
}

void CanvasFade::Fade(float i_EndValue, TweenCallback i_TweenCallback)
{
    const FadeData& data = fadeData();
    StopAllRoutines();
    // A close is any request above half the closed opacity, and it always goes to that opacity.
    // The direction is decided before the clamp: with a closed opacity below one half, comparing
    // the clamped value with one half would turn a close into an open.
    const bool closing = i_EndValue > data.Alpha * 0.5f;
    if (closing)
        i_EndValue = data.Alpha;
    m_TweenCallback = std::move(i_TweenCallback);
    GetGameObject().SetActive(true);
    Engine::Image* const cover = image();
    if (cover == nullptr)
        return;
    Engine::Tweens().KillTarget(cover->Handle());
    cover->SetEnabled(true);
    cover->SetColor(data.Color.WithAlpha(closing ? 0.0f : data.Alpha));
    if (!closing && i_EndValue < 0.5f)
        StartRoutine(levelWaitRoutine());
    else
        tweenAlpha(i_EndValue);
}

void CanvasFade::tweenAlpha(const float i_EndValue)
{
    Engine::Image* const cover = image();
    if (cover == nullptr)
        return;
    Engine::TweenAlpha(*cover, i_EndValue, fadeData().Time)
        .OnComplete(
            [self = Engine::Ref<CanvasFade>(this)]
            {
                if (CanvasFade* const fade = self.Get())
                    fade->fadeCompletedCallback();
            });
}

// An open waits for the level it uncovers; without one the cover stays closed.
Engine::Routine CanvasFade::levelWaitRoutine()
{
    while (!hasLevelTemplate())
        co_await Engine::NextFrame();
    tweenAlpha(0.0f);
}

void CanvasFade::fadeCompletedCallback()
{
    const Engine::Image* const cover = image();
    const bool closed = cover != nullptr && cover->GetColor().a > fadeData().Alpha * 0.5f;
    // Copied first: switching the cover off disables this component, and the callback may fade again.
    const TweenCallback callback = m_TweenCallback;
    GetGameObject().SetActive(closed);
    if (callback)
        callback();
}

void CanvasFade::gameRestartCallback()
{
    if (!GetGameObject().ActiveInHierarchy())
    {
        Fade(0.0f, {});
        return;
    }
    StopAllRoutines();
    StartRoutine(reopenRoutine());
}

Engine::Routine CanvasFade::reopenRoutine()
{
    for (int frame = 0; frame < k_ReopenFrames; ++frame)
        co_await Engine::NextFrame();
    Fade(0.0f, {});
}

} // namespace Lumo::Game::UI
