/*
 * Turns tag members into the names objects carry and compares by those names; the collider
 * overload forwards to its object's.
 */
#include "game/characters/eTags.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Lumo::Game
{

std::string_view TagName(const eTags i_Tag)
{
    const Engine::EnumNames::Entry* const entry =
        Engine::EnumNamesOf<eTags>().Find(static_cast<std::int64_t>(i_Tag));
    // A value without a listed name, such as a number cast to eTags, gives an empty view.
    return entry != nullptr ? entry->Name : std::string_view{};
}

bool CompareTag(const Engine::GameObject& i_Object, const eTags i_Tag)
{
    return i_Object.CompareTag(TagName(i_Tag));
}

bool CompareTag(const Engine::Collider& i_Collider, const eTags i_Tag)
{
    return CompareTag(i_Collider.GetGameObject(), i_Tag);
}

} // namespace Lumo::Game
