/*
 * Collects a level's characters and targets once, in Start, and works out the enemy count from
 * those lists on demand, so no counter has to follow the deaths. Before Start has run both lists
 * are empty and the count is 0.
 */
#include "game/managers/LevelObject.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "game/characters/CharacterBase.h"
#include "game/objects/Path.h"
#include "game/objects/TargetBase.h"

namespace Lumo::Game::Managers
{

using Characters::CharacterBase;
using Objects::TargetBase;

void LevelObject::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Path", m_Path);
    io_Reflector.Field("m_IsBoss", m_IsBoss);
}

Objects::Path* LevelObject::Path()
{
    if (m_Path.IsNull())
        m_Path = GetComponentInChildren<Objects::Path>(true);
    return m_Path.Get();
}

void LevelObject::Start()
{
    m_Characters.clear();
    for (CharacterBase* const character : GetGameObject().GetComponentsInChildren<CharacterBase>())
        m_Characters.emplace_back(character);
    m_Targets.clear();
    for (TargetBase* const target : GetGameObject().GetComponentsInChildren<TargetBase>())
        m_Targets.emplace_back(target);
}

int LevelObject::EnemyCount() const
{
    int count = 0;
    // Entries are references whose object may have been destroyed since Start, so the null test
    // has to come before the calls. Two living enemies, one dead one and one living target with
    // IsNeedToKill give 3.
    for (const Engine::Ref<CharacterBase>& character : m_Characters)
        if (character && character->TypeCharacter() == CharacterBase::eTypeCharacter::Enemy &&
            !character->IsDie())
            ++count;
    for (const Engine::Ref<TargetBase>& target : m_Targets)
        if (target && target->IsNeedToKill() && !target->IsDie())
            ++count;
    return count;
}

} // namespace Lumo::Game::Managers
