/*
 * Answers whether a path point has anything assigned, whether any of it is alive, and whether a
 * given character or target belongs to it. The answers are computed from the two reference lists
 * on each call, so a death or removal shows at once. The lists themselves are filled by
 * initInEditor or through Reflect.
 */
#include "game/objects/PathPoint.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/characters/CharacterBase.h"
#include "game/objects/TargetBase.h"

#include <algorithm>

namespace Lumo::Game::Objects
{

namespace
{
// Counts the dead as well as the living; only entries whose object is gone are left out.
template <typename T> bool AnyExists(const std::vector<Engine::Ref<T>>& i_List)
{
    return std::any_of(i_List.begin(), i_List.end(),
                       [](const Engine::Ref<T>& i_Entry) { return !i_Entry.IsNull(); });
}

template <typename T> bool AnyAlive(const std::vector<Engine::Ref<T>>& i_List)
{
    // The reference is tested before IsDie is called through it, so a removed entry counts as not
    // alive. An empty list gives false.
    return std::any_of(i_List.begin(), i_List.end(),
                       [](const Engine::Ref<T>& i_Entry) { return i_Entry && !i_Entry->IsDie(); });
}

template <typename T> std::vector<Engine::Ref<T>> Below(const Engine::Transform& i_Parent)
{
    const std::vector<T*> found = i_Parent.GetGameObject().GetComponentsInChildren<T>(true);
    return {found.begin(), found.end()};
}
} // namespace

bool PathPoint::IsHaveEnemies() const
{
    return AnyExists(m_Enemies) || AnyExists(m_Targets);
}

bool PathPoint::IsHaveEnemiesLive() const
{
    return AnyAlive(m_Enemies) || AnyAlive(m_Targets);
}

bool PathPoint::IsHaveEnemy(const Characters::CharacterBase& i_Character) const
{
    // An empty entry yields null, which cannot equal the address of a real character.
    return std::any_of(m_Enemies.begin(), m_Enemies.end(),
                       [&i_Character](const Engine::Ref<Characters::CharacterBase>& i_Entry)
                       { return i_Entry.Get() == &i_Character; });
}

bool PathPoint::IsHavetarget(const TargetBase& i_Target) const
{
    // Targets match by game object, not by component, so another TargetBase on the same object
    // also counts as assigned. IsHaveEnemy compares the component itself.
    const Engine::GameObject& object = i_Target.GetGameObject();
    return std::any_of(m_Targets.begin(), m_Targets.end(),
                       [&object](const Engine::Ref<TargetBase>& i_Entry)
                       { return i_Entry && &i_Entry->GetGameObject() == &object; });
}

void PathPoint::initInEditor(const Engine::Transform* const i_Parent)
{
    if (i_Parent == nullptr)
        return;
    // Both lists are replaced, not extended; a kind that is not found below the node ends up with
    // an empty list.
    m_Enemies = Below<Characters::CharacterBase>(*i_Parent);
    m_Targets = Below<TargetBase>(*i_Parent);
}

void PathPoint::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsControlPoint", IsControlPoint);
    io_Reflector.Field("m_Enemies", m_Enemies);
    io_Reflector.Field("m_Targets", m_Targets);
}

} // namespace Lumo::Game::Objects
