/*
 * Turns a few size settings into a finished row of planks. Build first makes sure it has a root
 * and a template, clears the root, then asks StepCount how many planks fit and StepLength how long
 * each must be. The planks and the collider both derive from m_Length, so they have to be rebuilt
 * together after a setting changes.
 */
#include "game/objects/Bridge.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "game/objects/BridgeOneStep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Lumo::Game::Objects
{

void Bridge::TemplatesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("BridgeOneStep", BridgeOneStep);
}

std::int32_t Bridge::StepCount() const
{
    const float pitch = m_SizeZ + m_OffesetPer;
    // Written as a negation so that a NaN pitch also ends here, before the division.
    if (!(pitch > 0.0f))
        return 1;
    // With a length of 10, m_SizeZ 1 and a gap of 0.25 the pitch is 1.25, which gives 8 planks.
    const float steps = Engine::Math::RoundHalfToEven(m_Length / pitch);
    // Checked as a float: a huge length must not overflow the conversion.
    return steps > 1.0f && std::isfinite(steps) ? static_cast<std::int32_t>(std::min(steps, 100000.0f)) : 1;
}

float Bridge::StepLength() const
{
    const std::int32_t count = StepCount();
    // There is one gap fewer than planks. For length 10, gap 0.25 and 8 planks: (10 - 1.75) / 8 =
    // 1.03125. StepCount is at least one, so the division is always defined.
    return (m_Length - m_OffesetPer * static_cast<float>(count - 1)) / static_cast<float>(count);
}

bool Bridge::Build()
{
    Engine::Transform* const root = m_Root.Get();
    const Engine::Template* const step = m_TemplatesData.BridgeOneStep.Get();
    if (root == nullptr || step == nullptr)
        return false;
    Engine::Scene& scene = GetGameObject().GetScene();
    // Copied first: destroying a child edits the list.
    const std::vector<Engine::Transform*> old = root->Children();
    for (Engine::Transform* const child : old)
        scene.DestroyImmediate(child->GetGameObject());

    const std::int32_t count = StepCount();
    const float length = StepLength();
    const Engine::Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    for (std::int32_t i = 0; i < count; ++i)
    {
        const float along = (length + m_OffesetPer) * static_cast<float>(i);
        Engine::GameObject* const copy = Engine::Instantiate(
            *step, scene, transform.Position() + forward * along, transform.Rotation(), root);
        // Unlike the check at the top, this exit comes after the old children are gone.
        if (copy == nullptr)
            return false;
        if (BridgeOneStep* const plank = copy->GetComponent<BridgeOneStep>())
            plank->SetSize(m_SizeX, m_SizeY, length);
    }
    if (Engine::BoxCollider* const box = m_BoxCollider.Get())
    {
        // The row starts at the bridge's origin and runs forward, so the box is centred half the
        // length ahead. Its doubled height reaches one m_SizeY above and below that centre.
        box->SetSize(glm::vec3(m_SizeX, m_SizeY * 2.0f, m_Length));
        box->SetCenter(glm::vec3(0.0f, 0.0f, m_Length / 2.0f));
    }
    return true;
}

void Bridge::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Root", m_Root);
    io_Reflector.Field("m_Length", m_Length);
    io_Reflector.Field("m_SizeZ", m_SizeZ);
    io_Reflector.Field("m_SizeX", m_SizeX);
    io_Reflector.Field("m_SizeY", m_SizeY);
    io_Reflector.Field("m_OffesetPer", m_OffesetPer);
    io_Reflector.Field("m_BoxCollider", m_BoxCollider);
    io_Reflector.Field("m_TemplatesData", m_TemplatesData);
}

} // namespace Lumo::Game::Objects
