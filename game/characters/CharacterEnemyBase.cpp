#include "game/characters/CharacterEnemyBase.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"

namespace Lumo::Game::Characters
{

namespace
{
CharacterBase* MainPlayer(const Engine::Scene& i_Scene)
{
    for (CharacterBase* const character : i_Scene.FindObjectsOfType<CharacterBase>())
        if (character->IsMainPlayer())
            return character;
    return nullptr;
}
} // namespace

void CharacterEnemyBase::ActivateAI(CharacterBase* const i_Character)
{
    m_Enemy = i_Character != nullptr ? i_Character : MainPlayer(GetScene());
}

void CharacterEnemyBase::Start()
{
    CharacterBase::Start();
    m_SpawnPosition = GetTransform().Position();
    m_SpawnRotation = GetTransform().Rotation();
}

void CharacterEnemyBase::levelFailedCallback()
{
    CharacterBase::levelFailedCallback();
    m_Enemy.Reset();
}

void CharacterEnemyBase::levelContinueCallback()
{
    CharacterBase::levelContinueCallback();
    GetTransform().SetPositionAndRotation(m_SpawnPosition, m_SpawnRotation);
}

void CharacterEnemyBase::Reflect(Engine::Reflector& io_Reflector)
{
    CharacterBase::Reflect(io_Reflector);
    io_Reflector.Field("m_LerpRotation", m_LerpRotation);
}

} // namespace Lumo::Game::Characters
