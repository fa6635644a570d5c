/*
 * Keeps two lists in step with the trigger contacts: entering appends one entry per collider and
 * leaving erases one. Both directions find the owner through the collider's attached rigidbody,
 * which keeps the additions and removals matched; a collider without a body is ignored.
 */
#include "game/objects/BarrelExplosionTrigger.h"

#include "engine/assets/Reflector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"

#include <algorithm>

namespace Lumo::Game::Objects
{

namespace
{

Characters::CharacterBase* CharacterOf(const Engine::Rigidbody& i_Body)
{
    if (!CompareTag(i_Body.GetGameObject(), eTags::Character))
        return nullptr;
    return i_Body.GetComponent<Characters::CharacterBase>();
}

// Removes one entry, so a second collider of the same owner still inside keeps it listed.
template <typename T> void RemoveOne(std::vector<Engine::Ref<T>>& io_List, const T& i_Item)
{
    // Entries are matched by address, so another character or body is never taken off by mistake.
    const auto found = std::find_if(io_List.begin(), io_List.end(),
                                    [&](const Engine::Ref<T>& i_Ref) { return i_Ref.Get() == &i_Item; });
    if (found != io_List.end())
        io_List.erase(found);
}

} // namespace

void BarrelExplosionTrigger::OnTriggerEnter(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr)
        return;
    // A tagged character ends here whatever its type, even without the component, so it never
    // lands among the loose bodies.
    if (CompareTag(body->GetGameObject(), eTags::Character))
    {
        Characters::CharacterBase* const character = CharacterOf(*body);
        if (character == nullptr)
            return;
        const auto type = character->TypeCharacter();
        if (type == Characters::CharacterBase::eTypeCharacter::Enemy ||
            type == Characters::CharacterBase::eTypeCharacter::Neutral)
            Characters.emplace_back(character);
        return;
    }
    if (!body->IsKinematic())
        Rigidbodies.emplace_back(body);
}

void BarrelExplosionTrigger::OnTriggerExit(Engine::Collider& i_Other)
{
    Engine::Rigidbody* const body = i_Other.AttachedRigidbody();
    if (body == nullptr)
        return;
    // Leaving checks neither the type nor the kinematic state, so a body that turned kinematic
    // while inside is still taken off. RemoveOne leaves a list alone when the owner is not in it.
    if (const Characters::CharacterBase* const character = CharacterOf(*body))
        RemoveOne(Characters, *character);
    RemoveOne(Rigidbodies, *body);
}

void BarrelExplosionTrigger::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Trigger", Trigger);
}

} // namespace Lumo::Game::Objects
