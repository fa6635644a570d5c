#include "game/objects/Wheel.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/objects/ExplosionData.h"

namespace Lumo::Game::Objects
{

void Wheel::Explosion(const ExplosionData& i_Explosion, const glm::vec3 i_Position)
{
    // Released first: the loose body may sit under the wheel's object that goes off next.
    if (Engine::Rigidbody* const body = m_Body.Get())
        i_Explosion.Explosion(*body, i_Position);
    GetGameObject().SetActive(false);
}

void Wheel::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Body", m_Body);
}

} // namespace Lumo::Game::Objects
