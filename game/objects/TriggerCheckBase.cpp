/*
 * Reduces trigger contacts to one active flag and calls the owner's callbacks when contacts flip
 * it. Enter and stay both go through Entered, which does nothing while the flag is set; exit
 * clears it.
 */
#include "game/objects/TriggerCheckBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

using Lumo::Engine::GameObject;
using Lumo::Engine::Ref;

void TriggerCheckBase::Reset()
{
    // Neither callback is called here, so owners must handle a reset themselves.
    IsActive = false;
    ObjectsInsideTrigger.clear();
}

bool TriggerCheckBase::IsCounted(const GameObject& i_Object) const
{
    return std::any_of(TagsToCheck.begin(), TagsToCheck.end(),
                       [&i_Object](const Lumo::Game::eTags i_Tag)
                       { return Lumo::Game::CompareTag(i_Object, i_Tag); });
}

void TriggerCheckBase::Entered(GameObject& i_Object)
{
    if (IsActive || !IsCounted(i_Object))
        return;
    IsActive = true;
    // The object may still be listed: if A activated the volume and B left, the flag dropped but A
    // stayed in the list. A's next stay contact activates it again without a second entry.
    if (std::find(ObjectsInsideTrigger.begin(), ObjectsInsideTrigger.end(), Ref<GameObject>(&i_Object)) ==
        ObjectsInsideTrigger.end())
        ObjectsInsideTrigger.emplace_back(&i_Object);
    if (OnIsActive)
        OnIsActive();
}

void TriggerCheckBase::OnTriggerEnter(Lumo::Engine::Collider& i_Other)
{
    Entered(i_Other.GetGameObject());
}

void TriggerCheckBase::OnTriggerStay(Lumo::Engine::Collider& i_Other)
{
    // Repeats the enter test, so an object already inside after Reset is picked up.
    Entered(i_Other.GetGameObject());
}

void TriggerCheckBase::OnTriggerExit(Lumo::Engine::Collider& i_Other)
{
    GameObject& object = i_Other.GetGameObject();
    if (!IsActive || !IsCounted(object))
        return;
    IsActive = false;
    std::erase(ObjectsInsideTrigger, Ref<GameObject>(&object));
    if (OnIsNotActive)
        OnIsNotActive();
}

void TriggerCheckBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("TagsToCheck", TagsToCheck);
    io_Reflector.Field("IsActive", IsActive);
    io_Reflector.Field("ObjectsInsideTrigger", ObjectsInsideTrigger);
}

} // namespace OrvaneSDKSlim
