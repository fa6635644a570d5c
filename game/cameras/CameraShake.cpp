/*
 * Turns a barrel's death into a fading offset of this object's local position. The listener added
 * on enable calls ShakeFor, which sets a strength and a time left; Update then spends that time on
 * the unscaled clock, writes rest plus offset each frame and finally puts the rest back. Time left
 * above zero is what marks a running shake, and the rest position must be captured before the
 * first offset is written.
 */
#include "game/cameras/CameraShake.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/cameras/CameraRoot.h"
#include "game/objects/TargetBase.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Lumo::Game::Cameras
{

namespace
{
constexpr float k_TwoPi = 6.28318530718f;
}

void CameraShake::Start()
{
    m_Rest = GetTransform().LocalPosition();
    m_HasRest = true;
}

void CameraShake::OnEnable()
{
    Objects::TargetBase::DieListeners.Add(
        this,
        [this](Objects::TargetBase& i_Target, const Objects::TargetBase::DamageData&)
        {
            if (i_Target.Type() == Objects::TargetBase::eType::Barrel)
                ShakeFor(i_Target.GetTransform().Position());
        });
}

void CameraShake::OnDisable()
{
    Objects::TargetBase::DieListeners.RemoveAll(this);
    stop();
}

void CameraShake::ShakeFor(const glm::vec3 i_Position)
{
    const CameraRoot* const rig = GetGameObject().GetComponentInParent<CameraRoot>();
    // A camera without a rig above it still shakes. The checks on Seconds and Reach also keep the
    // divisions by them, here and in Update, away from zero.
    if ((rig != nullptr && !rig->IsMotionEffectAllowed()) || Seconds <= 0.0f || Reach <= 0.0f)
        return;
    const float distance = glm::distance(GetTransform().Position(), i_Position);
    // Linear falloff: with Reach 30, a blast 15 units away gives 0.5 and one at 30 gives 0.
    const float strength = 1.0f - distance / Reach;
    if (strength <= 0.0f)
        return;
    if (!m_HasRest)
        Start();
    // A weaker blast never softens a running shake but does restart its time: 0.3 arriving during
    // 0.8 keeps 0.8.
    m_Strength = std::max(IsShaking() ? m_Strength : 0.0f, strength);
    m_Left = Seconds;
}

void CameraShake::Update()
{
    if (!IsShaking())
        return;
    m_Left -= Engine::Time::UnscaledDeltaTime();
    if (m_Left <= 0.0f)
    {
        GetTransform().SetLocalPosition(m_Rest);
        m_Left = 0.0f;
        m_Strength = 0.0f;
        return;
    }
    // Squared below, so with half the time left the sway is down to a quarter.
    const float share = m_Left / Seconds;
    const float lived = Seconds - m_Left;
    const float sway = Amplitude * m_Strength * share * share;
    const glm::vec3 offset(std::sin(k_TwoPi * Frequency * lived),
                           std::sin(k_TwoPi * Frequency * 1.3f * lived + 1.1f), 0.0f);
    GetTransform().SetLocalPosition(m_Rest + offset * sway);
}

glm::vec3 CameraShake::WorldOffset() const
{
    if (!IsShaking())
        return glm::vec3(0.0f);
    const Engine::Transform& self = GetTransform();
    const Engine::Transform* const parent = self.Parent();
    // The rest is in the parent's space, so it goes through the parent before the two world
    // positions are compared.
    return self.Position() - (parent != nullptr ? parent->TransformPoint(m_Rest) : m_Rest);
}

void CameraShake::stop()
{
    if (m_HasRest && IsShaking())
        GetTransform().SetLocalPosition(m_Rest);
    m_Left = 0.0f;
    m_Strength = 0.0f;
}

void CameraShake::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Amplitude", Amplitude);
    io_Reflector.Field("Seconds", Seconds);
    io_Reflector.Field("Frequency", Frequency);
    io_Reflector.Field("Reach", Reach);
}

} // namespace Lumo::Game::Cameras
