/*
 * Drives the strength of screen edge tints from two sources. The hit flash is started by a damage
 * event and counts down by itself, while the slow motion cue keeps no state and works its strength
 * out from the time scale each frame. Both put the tint back to zero when disabled, and both do
 * without a tint if none is set.
 */
#include "game/cameras/ScreenCues.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ScreenEdgeTint.h"
#include "game/characters/CharacterBase.h"

#include <algorithm>

namespace Lumo::Game::Cameras
{

void PlayerHitFlash::OnEnable()
{
    Characters::CharacterBase::DamageListeners.Add(
        this,
        [this](const Characters::CharacterBase::DamageData&, Characters::CharacterBase& i_Victim, int)
        {
            if (i_Victim.IsMainPlayer())
                Flash();
        });
}

void PlayerHitFlash::OnDisable()
{
    Characters::CharacterBase::DamageListeners.RemoveAll(this);
    m_Left = 0.0f;
    if (Engine::ScreenEdgeTint* const tint = Tint.Get())
        tint->SetStrength(0.0f);
}

void PlayerHitFlash::Flash()
{
    m_Left = FadeSeconds;
    // With no fade time Update would return at once and never lower the tint, so it is set to zero
    // here instead.
    if (Engine::ScreenEdgeTint* const tint = Tint.Get())
        tint->SetStrength(FadeSeconds > 0.0f ? 1.0f : 0.0f);
}

void PlayerHitFlash::Update()
{
    if (m_Left <= 0.0f)
        return;
    m_Left = std::max(0.0f, m_Left - Engine::Time::UnscaledDeltaTime());
    // Squaring makes the flash drop quickly and then linger faintly: half the time left shows a
    // strength of 0.25.
    const float share = FadeSeconds > 0.0f ? m_Left / FadeSeconds : 0.0f;
    if (Engine::ScreenEdgeTint* const tint = Tint.Get())
        tint->SetStrength(share * share);
}

void PlayerHitFlash::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Tint", Tint);
    io_Reflector.Field("FadeSeconds", FadeSeconds);
}

float SlowMotionCue::StrengthAt(const float i_TimeScale, const float i_FullAtScale)
{
    // The cap at 0.99 keeps the divisor below from reaching zero.
    const float full = std::clamp(i_FullAtScale, 0.0f, 0.99f);
    const float share = std::clamp((1.0f - i_TimeScale) / (1.0f - full), 0.0f, 1.0f);
    // Smoothstep easing: at time scale 0.4375 with full strength at 0.25, share is 0.75 and the
    // result about 0.84.
    return share * share * (3.0f - 2.0f * share);
}

void SlowMotionCue::Update()
{
    if (Engine::ScreenEdgeTint* const tint = Tint.Get())
        tint->SetStrength(StrengthAt(Engine::Time::TimeScale(), FullAtScale));
}

void SlowMotionCue::OnDisable()
{
    if (Engine::ScreenEdgeTint* const tint = Tint.Get())
        tint->SetStrength(0.0f);
}

void SlowMotionCue::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Tint", Tint);
    io_Reflector.Field("FullAtScale", FullAtScale);
}

} // namespace Lumo::Game::Cameras
