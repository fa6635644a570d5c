#pragma once
// A character's look: a separate object under the character's skin node that the character can
// swap at run time. The base knows the parts every character relies on, whatever the model: the
// owning character, the head-shot line and the ragdoll the skin turns into on death. Concrete
// skins with named variants derive from it and override the variant operations.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{
struct ExplosionData;
}

namespace Lumo::Game::Characters
{

class CharacterBase;
class Ragdoll;

class SkinBase : public Engine::Component
{
public:
    // The selected variant's name; empty in the base.
    virtual std::string SkinName() const { return {}; }
    // Bursts the selected variant into pieces; nothing in the base.
    virtual void CreatePieces() {}
    virtual std::vector<std::string> SkinNames() const { return {}; }
    // Shows the variant of that name and gives its skeleton to the animator when one is given.
    virtual void SetSkinName([[maybe_unused]] const std::string& i_Name,
                             [[maybe_unused]] Engine::Animator* i_Animator)
    {
    }
    virtual float GetSkinUIScale([[maybe_unused]] std::string_view i_Name) const { return 1.0f; }

    bool IsHaveSkin(std::string_view i_Name) const;
    // World height of the head-shot line: the marker node's, or the skin's own without one.
    float HeadShotPositionMin() const;
    Characters::Ragdoll* Ragdoll() const { return m_Ragdoll.Get(); }
    // The owning character, looked up among the skin's parents on first need.
    CharacterBase* Character();

    // Forwards to the ragdoll; a skin without one dies without a ragdoll.
    void StartRagdoll(const Objects::ExplosionData& i_ExplosionData, glm::vec3 i_Position);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

    Engine::Ref<Engine::Transform> m_HeadShotPositionMin;
    Engine::Ref<Characters::Ragdoll> m_Ragdoll;
    Engine::Ref<CharacterBase> m_Character;
};

} // namespace Lumo::Game::Characters
