#pragma once
// The benchmark scene, described once so that the engine's physics layer and plain Bullet build
// the same thing: ragdolls of 11 capsules and 10 joints standing in a grid, loose boxes falling
// over them, trigger volumes on the ground where everything lands, and a floor.

#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Bench
{

enum class PartShape
{
    CapsuleX,
    CapsuleY,
    Box
};

struct PartPlan
{
    PartShape Shape = PartShape::Box;
    glm::vec3 Position{0.0f};
    glm::vec3 Size{1.0f}; // box: edge lengths
    float Radius = 0.1f;  // capsule
    float Height = 0.5f;  // capsule, end to end
    float Mass = 1.0f;
};

struct JointPlan
{
    int Part = 0;      // the part the joint sits on
    int Connected = 0; // the part it ties to
    bool Hinge = false;
    glm::vec3 Anchor{0.0f}; // world
    glm::vec3 Axis{0.0f};   // world (every part starts unrotated)
};

struct TriggerPlan
{
    glm::vec3 Position{0.0f};
    glm::vec3 Size{1.0f};
};

struct BenchLayout
{
    static constexpr float SwingSpan = 40.0f;
    static constexpr float TwistSpan = 20.0f;
    static constexpr float HingeLimit = 60.0f; // either way

    std::vector<PartPlan> Parts;
    std::vector<JointPlan> Joints;
    std::vector<TriggerPlan> Triggers;
    glm::vec3 FloorPosition{0.0f, -0.5f, 0.0f};
    glm::vec3 FloorSize{100.0f, 1.0f, 100.0f};
};

BenchLayout MakeBenchLayout(int i_Ragdolls, int i_Boxes, int i_Triggers);

} // namespace Lumo::Bench
