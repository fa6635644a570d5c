#pragma once
// Puts the listed renderers of a character's skin on the shared material of the character's side
// (player, enemy or neutral), so the colour scheme applied on every new game reaches them, and one
// skin template serves enemies, bystanders and the player alike. It acts when the skin wakes, so an
// enemy's own kind colour, painted on material instances when the enemy starts, stays on top.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class MeshRenderer;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterBase;
}

namespace Lumo::Game::Scenery
{

class CharacterSideMaterial : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

    // The owning character; looked up among the parents when empty. Without one (a shop preview)
    // the renderers keep the template's materials.
    Engine::Ref<Characters::CharacterBase> m_Character;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;
};

} // namespace Lumo::Game::Scenery
