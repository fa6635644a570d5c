/*
 * Keeps an intact model and a broken one under the same object and shows one of them at a time.
 * SetRefs, or Awake when no pieces are stored, fills two lists that share an index: the bodies and
 * their resting local positions. Explode reads both lists to put each piece back before throwing
 * it. ResetObject switches visibility alone, so thrown pieces stay displaced while hidden until
 * the next Explode moves them.
 */
#include "game/objects/ExplodingObjectBase.h"

#include "engine/assets/Reflector.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace OrvaneSDKSlim
{

namespace
{

using Lumo::Engine::GameObject;
using Lumo::Engine::Random;
using Lumo::Engine::Rigidbody;
using Lumo::Engine::Transform;

// Depth first, in child order, below i_Root (not i_Root itself).
GameObject* FindBelow(const Transform& i_Root, const std::string_view i_Name)
{
    for (Transform* const child : i_Root.Children())
    {
        // A child's name is tested before its own subtree, and that subtree before the next
        // sibling. A match nested under the first child therefore wins over a direct second child
        // of the same name.
        if (child->GetGameObject().Name() == i_Name)
            return &child->GetGameObject();
        if (GameObject* const found = FindBelow(*child, i_Name))
            return found;
    }
    return nullptr;
}

void SetActive(const Lumo::Engine::Ref<GameObject>& i_Object, const bool i_Active)
{
    // An empty reference is passed over, so callers can switch either model without checking that
    // it exists.
    if (GameObject* const object = i_Object.Get())
        object->SetActive(i_Active);
}

} // namespace

void ExplodingObjectBase::SetRefs()
{
    // Both lookups overwrite the references even when nothing is found. They must precede
    // recordPieces, which reads ExplodedModel.
    Model = FindBelow(GetTransform(), "Model");
    ExplodedModel = FindBelow(GetTransform(), "Exploded Model");
    recordPieces();
}

void ExplodingObjectBase::recordPieces()
{
    // Cleared before the null check, so a missing broken model leaves two empty lists instead of
    // stale entries.
    ExplodedModelPieces.clear();
    ExplodedModelPiecesPos.clear();
    const GameObject* const exploded = ExplodedModel.Get();
    if (exploded == nullptr)
        return;
    for (Transform* const child : exploded->GetTransform().Children())
    {
        GameObject& piece = child->GetGameObject();
        // An existing body is reused, so recording twice does not add a second one.
        Rigidbody* body = piece.GetComponent<Rigidbody>();
        if (body == nullptr)
            body = &piece.AddComponent<Rigidbody>();
        // Kinematic bodies hold their pose; Explode later releases them.
        body->SetIsKinematic(true);
        ExplodedModelPieces.emplace_back(body);
        // Pushed in the same pass as the body, which keeps index i valid for both lists. The
        // position is relative to the broken model, so it still holds after the whole object has
        // moved.
        ExplodedModelPiecesPos.push_back(child->LocalPosition());
    }
}

void ExplodingObjectBase::Awake()
{
    // With only one of the two models present, both keep the active state they were stored with.
    if (Model && ExplodedModel)
    {
        SetActive(Model, true);
        SetActive(ExplodedModel, false);
    }
    // A stored list is kept as it is, together with its stored positions.
    if (ExplodedModelPieces.empty())
        recordPieces();
}

void ExplodingObjectBase::OnDisable()
{
    // Switching the object off restores the intact look, so it is whole when enabled again.
    ResetObject();
}

void ExplodingObjectBase::Explode(const glm::vec3 i_ExplosionCenter)
{
    // Without a broken model there is nothing to swap to, and the intact one stays visible.
    if (!ExplodedModel)
        return;
    SetActive(Model, false);
    SetActive(ExplodedModel, true);
    for (std::size_t i = 0; i < ExplodedModelPieces.size(); ++i)
    {
        Rigidbody* const body = ExplodedModelPieces[i].Get();
        if (body == nullptr)
            continue;
        Transform& transform = body->GetTransform();
        // The lists are reflected separately and may differ in length; a piece without a recorded
        // position starts from where it is.
        if (i < ExplodedModelPiecesPos.size())
            transform.SetLocalPosition(ExplodedModelPiecesPos[i]);
        // The quaternion takes w first, so this is no rotation relative to the parent.
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Released before the pushes below, since forces do not move a kinematic body. Both
        // velocities are zeroed so that motion left from an earlier burst does not add to this
        // one.
        body->SetIsKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->AddExplosionForce(Random::Range(ExplosionForceRange.x, ExplosionForceRange.y),
                                i_ExplosionCenter, ExplosionRadius,
                                Random::Range(ExplosionUpModifierRange.x, ExplosionUpModifierRange.y),
                                Lumo::Engine::ForceMode::Impulse);
        // Drawn per piece and symmetric around zero: a HorizontalForce of 2 gives an impulse
        // between -2 and 2 along x.
        body->AddForce(glm::vec3(Random::Range(-HorizontalForce, HorizontalForce), 0.0f, 0.0f),
                       Lumo::Engine::ForceMode::Impulse);
        body->AddTorque(glm::vec3(Random::Range(-Torque, Torque), Random::Range(-Torque, Torque),
                                  Random::Range(-Torque, Torque)),
                        Lumo::Engine::ForceMode::Impulse);
    }
}

void ExplodingObjectBase::ResetObject()
{
    SetActive(Model, true);
    SetActive(ExplodedModel, false);
}

void ExplodingObjectBase::OnCoreLoop_Reset()
{
    ResetObject();
}

void ExplodingObjectBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Model", Model);
    io_Reflector.Field("ExplodedModel", ExplodedModel);
    io_Reflector.Field("ExplodedModelPieces", ExplodedModelPieces);
    io_Reflector.Field("ExplodedModelPiecesPos", ExplodedModelPiecesPos);
    io_Reflector.Field("ExplosionForceRange", ExplosionForceRange);
    io_Reflector.Field("ExplosionUpModifierRange", ExplosionUpModifierRange);
    io_Reflector.Field("HorizontalForce", HorizontalForce);
    io_Reflector.Field("Torque", Torque);
    io_Reflector.Field("ExplosionRadius", ExplosionRadius);
    io_Reflector.Field("ExplosionSound", ExplosionSound);
}

} // namespace OrvaneSDKSlim
