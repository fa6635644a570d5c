/*
 * Points an aim solver at a movable node and fades the solver's weight. Enable and Disable share
 * one tween handle, so a new fade replaces the old one. SetTargetPosition only moves the node; the
 * chain bends when UpdateAim is called.
 */
#include "game/characters/AimController.h"

#include "engine/assets/Reflector.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::Characters
{

void AimController::Start()
{
    if (Engine::Transform* const target = m_Target.Get())
        target->SetParent(Managers::LevelSpawner::Root());
}

void AimController::Enable(const float i_Time)
{
    m_EnableDisable.Kill();
    // Unlike Disable, a time of zero or less still fades, over 0.25 seconds.
    fadeTo(1.0f, i_Time > 0.0f ? i_Time : k_DefaultFadeTime);
}

void AimController::Disable(const float i_Time)
{
    // Killed first, since a fade-in left running would raise the weight again after it is set to
    // 0.
    m_EnableDisable.Kill();
    if (i_Time > 0.0f)
        fadeTo(0.0f, i_Time);
    else if (Engine::AimIK* const solver = m_AimIK.Get())
        solver->SetWeight(0.0f);
}

void AimController::fadeTo(const float i_Weight, const float i_Time)
{
    Engine::AimIK* const solver = m_AimIK.Get();
    if (solver == nullptr)
        return;
    // The getter supplies the current weight as the start, so a fade-out interrupted at 0.4 rises
    // from 0.4 without a jump.
    m_EnableDisable = Engine::Tweens()
                          .To(
                              *solver, [solver] { return solver->Weight(); },
                              [solver](const float i_Value) { solver->SetWeight(i_Value); }, i_Weight, i_Time)
                          .SetEase(Engine::Ease::OutSine);
}

void AimController::SetBones(std::vector<Engine::AimIKBone> i_Bones)
{
    if (Engine::AimIK* const solver = m_AimIK.Get())
        solver->SetBones(std::move(i_Bones));
}

void AimController::UpdateAim()
{
    Engine::AimIK* const solver = m_AimIK.Get();
    Engine::Transform* const target = m_Target.Get();
    if (solver == nullptr || target == nullptr)
        return;
    solver->SetTarget(target);
    solver->Solve();
}

glm::vec3 AimController::TargetPosition() const
{
    const Engine::Transform* const target = m_Target.Get();
    return target != nullptr ? target->Position() : glm::vec3(0.0f);
}

void AimController::SetTargetPosition(const glm::vec3 i_Position)
{
    if (Engine::Transform* const target = m_Target.Get())
        target->SetPosition(i_Position);
}

void AimController::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_AimIK", m_AimIK);
    io_Reflector.Field("m_Target", m_Target);
}

} // namespace Lumo::Game::Characters
