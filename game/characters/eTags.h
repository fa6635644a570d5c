#pragma once
// The physics tags the game tests hits with. Each member names an entry of the project's tag table
// (assets/project/TagsAndLayers.json); objects carry the name, so tags are compared by member name
// and never by free strings.

#include "engine/assets/EnumNames.h"

#include <string_view>

namespace Lumo::Engine
{
class GameObject;
class Collider;
} // namespace Lumo::Engine

namespace Lumo::Game
{

enum class eTags
{
    Character = 0,
    Ground = 1,
    Bullet = 2,
    Target = 3
};
LUMO_ENUM_NAMES(eTags, Character, Ground, Bullet, Target)

// The tag as objects carry it.
std::string_view TagName(eTags i_Tag);
bool CompareTag(const Engine::GameObject& i_Object, eTags i_Tag);
// The tag of the collider's own object.
bool CompareTag(const Engine::Collider& i_Collider, eTags i_Tag);

} // namespace Lumo::Game
