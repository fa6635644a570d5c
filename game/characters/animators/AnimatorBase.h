#pragma once
// Base of the small self-playing tween animations placed on scene and interface objects (movers,
// rotators, scalers): designers set the timing, curve, loops and id in data, and the owner plays,
// stops, pauses or restarts them. An animation resets itself when enabled and on every game reset,
// unless its id is one of those a reset leaves running. Subclasses restore their start state in
// ResetValues and build their tween in StartAnimation, passing it through Configure.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

class AnimatorBase : public Lumo::Engine::Component
{
public:
    // Which clock plays the tween: game time (slow motion slows it) or real time.
    enum class eUpdateType
    {
        Scaled = 0,
        Unscaled = 1
    };
    // What happens at the end of each loop.
    enum class eLoopType
    {
        Restart = 0,
        Yoyo = 1,
        Incremental = 2
    };

    static constexpr std::int32_t k_NoId = -9999;

    // The id the tween is tagged with: TweenID when UseTweenID, else Id.
    std::int32_t FinalID() const { return UseTweenID ? TweenID : Id; }
    bool IsPlaying() const { return m_IsPlaying; }

    virtual void OnGameReset();
    // Restores the start state; the base stops the animation.
    virtual void ResetValues();
    // The base completes and drops the running tween and marks the animation playing.
    virtual void StartAnimation();
    virtual void StopAnimation();
    virtual void RestartAnimation();
    virtual void PauseAnimation();
    void ContinueAnimation();
    // Tags the tween with FinalID unless that is k_NoId.
    virtual void SetId(Lumo::Engine::Tween& io_Tween) const;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    Lumo::Engine::Tween Tween; // the running tween
    bool PlayWhenEnabled = false;
    bool RandomStartTime = false;
    float StartTime = 0.0f; // 0..1 of Duration: where a started animation begins
    bool UseTweenID = false;
    std::int32_t Id = k_NoId;
    std::int32_t TweenID = -80;
    float Duration = 1.0f;
    Lumo::Engine::Ease Ease = Lumo::Engine::Ease::Linear;
    bool IsRelative = false;
    eUpdateType UpdateType = eUpdateType::Scaled;
    bool UpdateFrameIndependant = false; // plays in real time whatever UpdateType says
    std::int32_t LoopCount = 0;          // -1: endless
    eLoopType LoopType = eLoopType::Restart;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // A hook run once at start; nothing in the base.
    virtual void SetRestartAction() {}

    bool m_UsingLoops() const { return LoopCount > 0 || LoopCount == -1; }
    // Applies the shared settings to a freshly built tween, ties it to this component, stores it
    // in Tween and moves it on to StartTime when that lies strictly inside 0..1.
    void Configure(Lumo::Engine::Tween i_Tween);

    bool m_IsPlaying = false;
};
LUMO_ENUM_NAMES(AnimatorBase::eUpdateType, Scaled, Unscaled)
LUMO_ENUM_NAMES(AnimatorBase::eLoopType, Restart, Yoyo, Incremental)

} // namespace OrvaneSDKSlim
