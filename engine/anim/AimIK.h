#pragma once
// Turns a chain of bones so that an aimed transform's axis (its forward by default) points at a
// target: each bone takes a share of the turn by its weight, from the chain's root to its tip,
// repeated until the aim is within a hundredth of a degree. The overall weight blends between the
// pose as animated (0) and the full aim (1). Solving happens only when Solve() is called (game code
// calls it every frame after animation).
//
// Stable behind the back: the aim follows a target up to MaxAimAngle away from the animated
// direction; beyond it the aim eases back toward the animated direction, reaching it when the
// target is straight behind, so a target crossing behind the character never flips the chain.
//
// With FixTransforms the chain returns to its rest rotations at the start of every frame, so bones
// no animation drives do not carry the last aim into the next solve.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

struct AimIKBone
{
    Ref<Transform> Bone;
    float Weight = 1.0f; // share of the remaining turn this bone takes, 0..1

    void Reflect(Reflector& io_Reflector);
};

class AimIK final : public Component
{
public:
    // Fields in files: m_Bones (Bone, Weight), m_AimTransform, m_Axis, m_Target, m_TargetPosition,
    // m_Weight, m_Iterations, m_MaxAimAngle, m_FixTransforms.
    void Reflect(Reflector& io_Reflector);

    // Replaces the chain (root first); with FixTransforms, the bones' rotations now are their rest.
    void SetBones(std::vector<AimIKBone> i_Bones);
    const std::vector<AimIKBone>& Bones() const { return m_Bones; }
    Transform* AimTransform() const { return m_AimTransform.Get(); }
    void SetAimTransform(Transform* i_Transform) { m_AimTransform = i_Transform; }
    // The aimed axis in the aimed transform's own frame; a zero axis means forward.
    glm::vec3 Axis() const { return m_Axis; }
    void SetAxis(glm::vec3 i_Axis);

    // The target is the target transform's position when one is set, else TargetPosition.
    Transform* Target() const { return m_Target.Get(); }
    void SetTarget(Transform* i_Target) { m_Target = i_Target; }
    glm::vec3 TargetPosition() const;
    void SetTargetPosition(glm::vec3 i_Position) { m_TargetPosition = i_Position; }

    float Weight() const { return m_Weight; }
    void SetWeight(float i_Weight); // clamped to 0..1
    int Iterations() const { return m_Iterations; }
    void SetIterations(int i_Iterations); // at least 1
    float MaxAimAngle() const { return m_MaxAimAngle; }
    void SetMaxAimAngle(float i_Degrees); // clamped to 1..179
    bool FixTransforms() const { return m_FixTransforms; }
    void SetFixTransforms(bool i_Fix) { m_FixTransforms = i_Fix; }

    // Aims the chain now. Does nothing without an aimed transform, bones or weight.
    void Solve();
    // Degrees between the aimed axis and the direction from the aimed transform to the target.
    float AimError() const;

protected:
    void Update() override;

private:
    // The rest rotations are taken when the chain is set, or, for a chain that came from a file,
    // at its first use.
    void CaptureRestIfNeeded();
    glm::vec3 AxisInWorld(const Transform& i_Aimed) const;
    glm::vec3 ClampedDirection(const glm::vec3& i_Animated, const glm::vec3& i_ToTarget) const;

    std::vector<AimIKBone> m_Bones;
    std::vector<glm::quat> m_RestRotations;   // per bone, local
    std::vector<glm::quat> m_BeforeRotations; // per bone, local, before the latest solve
    Ref<Transform> m_AimTransform;
    glm::vec3 m_Axis{0.0f, 0.0f, 1.0f};
    Ref<Transform> m_Target;
    glm::vec3 m_TargetPosition{0.0f};
    float m_Weight = 1.0f;
    int m_Iterations = 10;
    float m_MaxAimAngle = 90.0f;
    bool m_FixTransforms = true;
};

} // namespace Lumo::Engine
