#pragma once
// Base of the joints. A joint ties the Rigidbody on its own object to a connected body, or to a
// fixed point in the world when none is set, at an anchor point and about an axis given in the
// object's own space. It acts while it is enabled on an active object and both bodies are in the
// world; destroying or disabling it lets the bodies come apart. A joint with a positive break
// force breaks when holding the bodies together takes more than that force: it stops acting, its
// object's PhysicsReceivers hear OnJointBreak, and it is destroyed at the end of the frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/JointDescription.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{

class Reflector;
class Rigidbody;

namespace PhysicsInternal
{
class WorldCore;
struct JointProxy;
} // namespace PhysicsInternal

class Joint : public Component
{
public:
    Rigidbody* ConnectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody* i_Body);
    glm::vec3 Anchor() const { return m_Anchor; }
    void SetAnchor(glm::vec3 i_Anchor);
    // A zero axis keeps the previous one.
    glm::vec3 Axis() const { return m_Axis; }
    void SetAxis(glm::vec3 i_Axis);
    // When set, the connected anchor is worked out from the bodies' poses as the joint first acts
    // (and again when the anchor changes), so the joint holds the bodies where they are.
    bool AutoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool i_Auto);
    // The anchor in the connected body's own space (in world space without a connected body).
    glm::vec3 ConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(glm::vec3 i_Anchor);
    // Newtons; 0 or less never breaks.
    float BreakForce() const { return m_BreakForce; }
    void SetBreakForce(float i_Force);
    // Whether the two bodies still collide with each other (off by default).
    bool EnableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool i_Enable);
    bool IsBroken() const { return m_Broken; }

    virtual JointDescription Description() const = 0;

    void Reflect(Reflector& io_Reflector);

protected:
    Joint() = default;

    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call these when their limits change, or what orients the joint frame.
    void DescriptionChanged();
    void FrameChanged();

private:
    friend class PhysicsInternal::WorldCore;

    // Which changes the world must take up: the limits only, or the frames too.
    void Changed(bool i_FramesMoved);

    PhysicsInternal::WorldCore* m_Core = nullptr;
    PhysicsInternal::JointProxy* m_Proxy = nullptr;
    Ref<Rigidbody> m_ConnectedBody;
    glm::vec3 m_Anchor{0.0f};
    glm::vec3 m_Axis{1.0f, 0.0f, 0.0f};
    bool m_AutoConfigureConnectedAnchor = true;
    bool m_ConnectedAnchorKnown = false;
    glm::vec3 m_ConnectedAnchor{0.0f};
    float m_BreakForce = 0.0f;
    bool m_EnableCollision = false;
    bool m_Broken = false;
};

} // namespace Lumo::Engine
