/*
 * Turns and bobs the object each frame, measuring the bob from the local position stored in Start,
 * so the offsets never add up.
 */
#include "game/objects/PickupIdleMotion.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Lumo::Game::Objects
{

namespace
{
constexpr float k_TwoPi = 6.28318530718f;
}

void PickupIdleMotion::Start()
{
    m_RestPosition = GetTransform().LocalPosition();
}

void PickupIdleMotion::Update()
{
    const float seconds = Engine::Time::DeltaTime();
    GetTransform().Rotate(glm::vec3(0.0f, TurnDegreesPerSecond * seconds, 0.0f), true);
    // Also keeps the fmod and the division below from meeting a zero period; the turn has already
    // been applied.
    if (BobSeconds <= 0.0f)
        return;
    m_Phase = std::fmod(m_Phase + seconds, BobSeconds);
    // With the defaults, a phase of 0.4 is a quarter of 1.6 seconds, so the sine is 1 and the lift
    // 0.08.
    const float lift = BobHeight * std::sin(k_TwoPi * m_Phase / BobSeconds);
    GetTransform().SetLocalPosition(m_RestPosition + glm::vec3(0.0f, lift, 0.0f));
}

void PickupIdleMotion::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("TurnDegreesPerSecond", TurnDegreesPerSecond);
    io_Reflector.Field("BobHeight", BobHeight);
    io_Reflector.Field("BobSeconds", BobSeconds);
}

} // namespace Lumo::Game::Objects
