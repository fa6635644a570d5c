/*
 * Manages the life of a single tween: enabling resets and may start it, disabling stops it, and a
 * game reset stops it unless its ID is exempt. No tween is created here. Configure takes one built
 * by its caller, applies the shared settings and stores it as the handle that stopping, pausing
 * and continuing act on.
 */
#include "game/characters/animators/AnimatorBase.h"

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/TweenIds.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

using GameManagerV1::GameManagerBase;

void AnimatorBase::Awake()
{
    // Drawn once and written over the configured value, so later starts of this instance reuse the
    // same offset.
    if (RandomStartTime)
        StartTime = Lumo::Engine::Random::Value();
}

void AnimatorBase::Start()
{
    SetRestartAction();
}

void AnimatorBase::OnEnable()
{
    GameManagerBase::OnGameReset.Add(this, &AnimatorBase::OnGameReset);
    // The reset has to come first, since it stops the animation; after StartAnimation it would end
    // what had just begun.
    ResetValues();
    if (PlayWhenEnabled)
        StartAnimation();
}

void AnimatorBase::OnDisable()
{
    GameManagerBase::OnGameReset.Remove(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::OnGameReset()
{
    const std::span<const int> kept = TweenIds::IdsToExcludeFromGameReset();
    // An exempt ID keeps its tween running through the reset. The others are stopped and not
    // started again here.
    if (std::find(kept.begin(), kept.end(), FinalID()) == kept.end())
        ResetValues();
}

void AnimatorBase::ResetValues()
{
    StopAnimation();
}

void AnimatorBase::StartAnimation()
{
    Tween.Kill(true);
    m_IsPlaying = true;
}

void AnimatorBase::StopAnimation()
{
    // Cleared before the kill, so any code the kill may run already sees the animation as stopped.
    m_IsPlaying = false;
    Tween.Kill(true);
}

void AnimatorBase::RestartAnimation()
{
    ResetValues();
    StartAnimation();
}

void AnimatorBase::PauseAnimation()
{
    // The playing flag is left alone, so a paused animation still counts as playing.
    Tween.Pause();
}

void AnimatorBase::ContinueAnimation()
{
    Tween.Play();
}

void AnimatorBase::SetId(Lumo::Engine::Tween& io_Tween) const
{
    // Without an ID of its own the animator leaves the tween's ID untouched.
    if (io_Tween.IsActive() && FinalID() != k_NoId)
        io_Tween.SetId(FinalID());
}

void AnimatorBase::Configure(Lumo::Engine::Tween i_Tween)
{
    using Lumo::Engine::LoopMode;
    using Lumo::Engine::TweenClock;
    i_Tween.SetEase(Ease).SetRelative(IsRelative).SetTarget(*this);
    // Either setting is enough to choose unscaled time; scaled time needs both to be off.
    i_Tween.SetClock(UpdateFrameIndependant || UpdateType == eUpdateType::Unscaled ? TweenClock::Unscaled
                                                                                   : TweenClock::Scaled);
    if (m_UsingLoops())
    {
        // Any type other than Yoyo or Incremental loops by restarting.
        const LoopMode mode = LoopType == eLoopType::Yoyo          ? LoopMode::Yoyo
                              : LoopType == eLoopType::Incremental ? LoopMode::Incremental
                                                                   : LoopMode::Restart;
        i_Tween.SetLoops(LoopCount, mode);
    }
    SetId(i_Tween);
    // The former handle is overwritten without a kill, so the old tween must be ended beforehand,
    // as StartAnimation does.
    Tween = i_Tween;
    // StartTime is a fraction of the duration: 0.25 of 4 seconds seeks to second 1. Values of 0, 1
    // or outside that range do not seek at all.
    if (StartTime > 0.0f && StartTime < 1.0f)
        Tween.Seek(StartTime * Duration);
}

void AnimatorBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("PlayWhenEnabled", PlayWhenEnabled);
    io_Reflector.Field("RandomStartTime", RandomStartTime);
    io_Reflector.Field("StartTime", StartTime);
    io_Reflector.Field("UseTweenID", UseTweenID);
    io_Reflector.Field("Id", Id);
    io_Reflector.Field("TweenID", TweenID);
    io_Reflector.Field("Duration", Duration);
    io_Reflector.Field("Ease", Ease);
    io_Reflector.Field("IsRelative", IsRelative);
    io_Reflector.Field("UpdateType", UpdateType);
    io_Reflector.Field("UpdateFrameIndependant", UpdateFrameIndependant);
    io_Reflector.Field("LoopCount", LoopCount);
    io_Reflector.Field("LoopType", LoopType);
}

} // namespace OrvaneSDKSlim
