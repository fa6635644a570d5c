#pragma once
// Clears the dead player's remains when the level is continued. It sits on the skin's ragdoll
// nodes, the only parts of a dead player that stay enabled (they were moved under the level root):
// the revived player is a new instance, so the old body vanishes as the new one comes in.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Characters
{

class CharacterBase;

class SkinRemoveAfterContinue : public Engine::Component
{
public:
    CharacterBase* Character() const { return m_Character.Get(); }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void levelContinueCallback();

    Engine::Ref<CharacterBase> m_Character; // taken from the parents at start
};

} // namespace Lumo::Game::Characters
