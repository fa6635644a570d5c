#pragma once
// A character's look: a separate object under the character's skin node that the character can
// swap at run time. The skin carries everything that depends on the body model: the bone chains
// the aim controllers bend, the nodes weapons and props attach to, the head-shot line, the ragdoll
// it turns into on death and the renderers that take the enemy colour. Every node getter falls
// back to the skin's own node, so weapons and props still attach when a template lacks a node.
// Concrete skins with named variants derive from it and override the variant operations.

#include "engine/anim/AimIK.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Animator;
class MeshRenderer;
class Reflector;
struct Sprite;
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
    // One bone of an aim chain and its share of the turn.
    struct BoneIkData
    {
        Engine::Ref<Engine::Transform> m_Transform;
        float m_Weight = 1.0f;

        void Reflect(Engine::Reflector& io_Reflector);
    };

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
    // The shop icon of the variant; empty in the base.
    virtual Engine::AssetRef<Engine::Sprite> GetSkinIcon([[maybe_unused]] std::string_view i_Name) const
    {
        return {};
    }
    virtual float GetSkinUIScale([[maybe_unused]] std::string_view i_Name) const { return 1.0f; }

    bool IsHaveSkin(std::string_view i_Name) const;

    Engine::Transform& PistolRight() const { return NodeOr(m_Pistol); }
    Engine::Transform& PistolLeft() const { return NodeOr(m_PistolLeft); }
    Engine::Transform& GetPistol(bool i_Left) const { return i_Left ? PistolLeft() : PistolRight(); }
    Engine::Transform& Body() const { return NodeOr(m_Body); }
    Engine::Transform& HeadAim() const { return NodeOr(m_HeadAim); }
    Engine::Transform& Axe() const { return NodeOr(m_Axe); }
    Engine::Transform& Shield() const { return NodeOr(m_Shield); }
    // World height of the head-shot line: the marker node's, or the skin's own without one.
    float HeadShotPositionMin() const;

    // Fresh copies of the chains, in the template's order: the aim controllers may change them.
    std::vector<Engine::AimIKBone> GetAimBones(bool i_IsRight) const;
    std::vector<Engine::AimIKBone> GetAimBody() const;
    std::vector<Engine::AimIKBone> GetAimHead() const;

    Characters::Ragdoll* Ragdoll() const { return m_Ragdoll.Get(); }
    // The owning character, looked up among the skin's parents on first need.
    CharacterBase* Character();

    // Forward to the ragdoll; a skin without one dies without a ragdoll.
    void StartRagdoll(const Objects::ExplosionData& i_ExplosionData, glm::vec3 i_Position);
    void StartRagdoll(glm::vec3 i_Velocity);
    // Every colour renderer gets the colour on a material instance of its own, so the shared
    // material (and the other characters on it) keep theirs.
    void SetColor(Engine::Color i_Color);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;

    Engine::Transform& NodeOr(const Engine::Ref<Engine::Transform>& i_Node) const
    {
        return i_Node ? *i_Node : GetTransform();
    }

    std::vector<BoneIkData> m_AimBonesRight;
    std::vector<BoneIkData> m_AimBonesLeft;
    std::vector<BoneIkData> m_AimBonesBody;
    std::vector<BoneIkData> m_AimBonesHead;
    Engine::Ref<Engine::Transform> m_Pistol;
    Engine::Ref<Engine::Transform> m_PistolLeft;
    Engine::Ref<Engine::Transform> m_HeadShotPositionMin;
    Engine::Ref<Engine::Transform> m_Body;
    Engine::Ref<Engine::Transform> m_HeadAim;
    Engine::Ref<Engine::Transform> m_Axe;
    Engine::Ref<Engine::Transform> m_Shield;
    Engine::Ref<Characters::Ragdoll> m_Ragdoll;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;
    Engine::Ref<CharacterBase> m_Character;
};

} // namespace Lumo::Game::Characters
