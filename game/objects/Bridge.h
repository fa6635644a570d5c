#pragma once
// An authoring aid that lays a bridge out of planks: given a length, it fills its root with evenly
// spaced copies of the step template along its forward axis and fits one walkable box collider
// over the whole span. Levels keep the built planks; building again replaces them.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class BoxCollider;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class BridgeOneStep;

class Bridge : public Engine::Component
{
public:
    struct TemplatesData
    {
        Engine::TemplateRef<Objects::BridgeOneStep> BridgeOneStep;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // How many planks a bridge of this length gets: its length over one plank and gap, rounded
    // (halves to even), at least one; a plank and gap of no length give one plank.
    std::int32_t StepCount() const;
    // The length of each plank, so that the planks and the gaps between them fill the bridge.
    float StepLength() const;

    // Replaces the root's children by the planks and refits the collider. Answers false, changing
    // nothing, when the root or the step template is missing.
    bool Build();

    void Reflect(Engine::Reflector& io_Reflector);

    // What the bridge is built from, for the tool that writes a built bridge back into its file.
    const Engine::Transform* Root() const { return m_Root.Get(); }
    const Engine::BoxCollider* Collider() const { return m_BoxCollider.Get(); }
    const std::string& StepTemplatePath() const { return m_TemplatesData.BridgeOneStep.Path(); }

protected:
    Engine::Ref<Engine::Transform> m_Root;
    float m_Length = 0.0f;
    float m_SizeZ = 1.0f;
    float m_SizeX = 1.8f;
    float m_SizeY = 0.1f;
    float m_OffesetPer = 0.0f; // the gap between planks
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    TemplatesData m_TemplatesData;
};

} // namespace Lumo::Game::Objects
