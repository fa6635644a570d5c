#pragma once
// A prepared object that swaps its whole model for a set of pieces that fly apart. The pieces wait
// kinematic and hidden under the broken model at their resting poses; an explosion puts each back
// to its resting pose, hands it to the simulation and throws it with a little random push and
// spin, so every burst looks different. Resetting shows the intact model again.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{
class AudioClip;
class GameObject;
class Reflector;
class Rigidbody;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExplodingObjectBase : public Lumo::Engine::Component
{
public:
    Lumo::Engine::Ref<Lumo::Engine::GameObject> Model;
    Lumo::Engine::Ref<Lumo::Engine::GameObject> ExplodedModel; // its children are the pieces
    std::vector<Lumo::Engine::Ref<Lumo::Engine::Rigidbody>> ExplodedModelPieces; // in child order
    std::vector<glm::vec3> ExplodedModelPiecesPos;                               // resting local positions
    glm::vec2 ExplosionForceRange{0.0f};                                         // (min, max)
    glm::vec2 ExplosionUpModifierRange{0.0f};                                    // (min, max)
    float HorizontalForce = 0.0f; // largest sideways impulse along world x
    float Torque = 0.0f;          // largest impulse spin about each axis
    float ExplosionRadius = 0.0f;
    Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> ExplosionSound; // played by whoever breaks it

    // Finds "Model" and "Exploded Model" anywhere below and records the pieces afresh, giving a
    // body to every piece that has none. The authoring step; the object also does it for itself
    // when it comes alive without a recorded piece list.
    virtual void SetRefs();
    virtual void Explode(glm::vec3 i_ExplosionCenter);
    virtual void ResetObject();
    virtual void OnCoreLoop_Reset();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Start() override {}
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override;

private:
    void recordPieces();
};

} // namespace OrvaneSDKSlim
