/*
 * Turns a trigger contact into a single shatter. OnTriggerEnter sorts the contact by tag and
 * passes it to the bullet or the character path; each works out a blast centre and hands it to
 * setDie, which hides the glass, throws the pieces and raises the event. The glass object's active
 * flag is the only record of being broken, so IsDie follows it directly.
 */
#include "game/objects/WindowsWall.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"
#include "game/objects/Bullet.h"

namespace Lumo::Game::Objects
{

namespace
{
// How far behind the bullet the snap onto the pane looks for the nearest point.
constexpr float k_SnapBackDistance = 0.25f;
// A runner breaks the pane at about chest height.
constexpr glm::vec3 k_CharacterHitOffset(0.0f, 0.75f, 0.0f);
} // namespace

// Character stays empty here, and Bullet in the other constructor, so a listener tells the cause
// by which reference is set.
WindowsWall::DamageData::DamageData(Objects::Bullet& i_Bullet) : Bullet(&i_Bullet) {}

WindowsWall::DamageData::DamageData(Characters::CharacterBase& i_Character) : Character(&i_Character) {}

bool WindowsWall::IsDie() const
{
    const Engine::GameObject* const glass = m_Glass.Get();
    return glass == nullptr || !glass->ActiveSelf();
}

void WindowsWall::OnTriggerEnter(Engine::Collider& i_Other)
{
    if (IsDie())
        return;
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr)
        return;
    if (CompareTag(body->GetGameObject(), eTags::Bullet))
        if (Objects::Bullet* const bullet = body->GetComponent<Objects::Bullet>())
            bulletEntered(*bullet);
    // Asked again because a bullet handled just above may have broken the pane. The character tag
    // is read from the touching collider, not from its body as for bullets.
    if (IsDie() || !CompareTag(i_Other, eTags::Character))
        return;
    if (Characters::CharacterBase* const character = body->GetComponent<Characters::CharacterBase>())
        characterEntered(*character);
}

void WindowsWall::bulletEntered(Objects::Bullet& io_Bullet)
{
    glm::vec3 centre = GetTransform().Position();
    if (const Engine::Collider* const main = m_MainCollider.Get())
    {
        Engine::Transform& transform = io_Bullet.GetTransform();
        const glm::vec3 forward = transform.Forward();
        // Stepping back first puts the snap on the side the bullet came from: 0.1 past the
        // surface, it is measured from 0.15 in front.
        transform.SetPosition(main->ClosestPoint(transform.Position() - forward * k_SnapBackDistance));
        centre = transform.Position() - forward * m_ExplosionDistance;
    }
    setDie(centre, DamageData(io_Bullet));
}

void WindowsWall::characterEntered(Characters::CharacterBase& i_Character)
{
    glm::vec3 centre = GetTransform().Position();
    if (const Engine::Collider* const main = m_MainCollider.Get())
    {
        const Engine::Transform& transform = i_Character.GetTransform();
        centre = main->ClosestPoint(transform.Position() + k_CharacterHitOffset) -
                 transform.Forward() * m_ExplosionDistance;
    }
    setDie(centre, DamageData(i_Character));
}

// Callers check IsDie first. The glass is hidden before the listeners run, so they already see a
// broken pane.
void WindowsWall::setDie(const glm::vec3 i_ExplosionPosition, const DamageData& i_DamageData)
{
    if (Engine::GameObject* const glass = m_Glass.Get())
        glass->SetActive(false);
    m_ExplosionData.Explosion(m_Bodies, i_ExplosionPosition);
    DieListeners(*this, i_DamageData);
}

void WindowsWall::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Bodies", m_Bodies);
    io_Reflector.Field("m_ExplosionData", m_ExplosionData);
    io_Reflector.Field("m_ExplosionDistance", m_ExplosionDistance);
    io_Reflector.Field("m_Glass", m_Glass);
    io_Reflector.Field("m_MainCollider", m_MainCollider);
}

} // namespace Lumo::Game::Objects
