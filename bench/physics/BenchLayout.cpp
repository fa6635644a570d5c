/*
 * Turns three counts into plain lists of parts, joints and triggers that a physics scene can be
 * built from. Positions come from the loop index alone, so equal counts give equal layouts.
 * Ragdolls are added before boxes, and joints refer to parts by their index in the shared list, so
 * that list must not be reordered afterwards.
 */
#include "BenchLayout.h"

namespace Lumo::Bench
{

namespace
{
void AddRagdoll(BenchLayout& io_Layout, glm::vec3 i_Feet)
{
    // Taken before any part is added, so joints can use numbers local to the ragdoll: in the
    // second one, first is 11 and its pelvis is part 11.
    const int first = static_cast<int>(io_Layout.Parts.size());
    const auto part = [&](PartShape i_Shape, glm::vec3 i_Offset, float i_Radius, float i_Height)
    {
        PartPlan plan;
        plan.Shape = i_Shape;
        plan.Position = i_Feet + i_Offset;
        plan.Radius = i_Radius;
        plan.Height = i_Height;
        plan.Mass = 3.0f;
        io_Layout.Parts.push_back(plan);
    };
    const auto joint = [&](int i_Part, int i_Connected, bool i_Hinge, glm::vec3 i_Anchor, glm::vec3 i_Axis) {
        io_Layout.Joints.push_back({first + i_Part, first + i_Connected, i_Hinge, i_Feet + i_Anchor, i_Axis});
    };
    part(PartShape::CapsuleX, {0.0f, 1.0f, 0.0f}, 0.15f, 0.4f);  // 0 pelvis
    part(PartShape::CapsuleY, {0.0f, 1.35f, 0.0f}, 0.15f, 0.5f); // 1 spine
    part(PartShape::CapsuleY, {0.0f, 1.8f, 0.0f}, 0.12f, 0.3f);  // 2 head
    for (const float side : {-1.0f, 1.0f})
    {
        // The first limb of this side: 3 for the left and 7 for the right. The four parts must be
        // added in this order, because the joints below count on from base.
        const int base = static_cast<int>(io_Layout.Parts.size()) - first;
        part(PartShape::CapsuleX, {side * 0.38f, 1.5f, 0.0f}, 0.06f, 0.35f);  // upper arm
        part(PartShape::CapsuleX, {side * 0.72f, 1.5f, 0.0f}, 0.05f, 0.32f);  // lower arm
        part(PartShape::CapsuleY, {side * 0.12f, 0.65f, 0.0f}, 0.08f, 0.45f); // upper leg
        part(PartShape::CapsuleY, {side * 0.12f, 0.22f, 0.0f}, 0.07f, 0.42f); // lower leg
        joint(base, 1, false, {side * 0.2f, 1.5f, 0.0f}, {side, 0.0f, 0.0f});
        joint(base + 1, base, true, {side * 0.55f, 1.5f, 0.0f}, {0.0f, 0.0f, 1.0f});
        joint(base + 2, 0, false, {side * 0.12f, 0.88f, 0.0f}, {0.0f, -1.0f, 0.0f});
        joint(base + 3, base + 2, true, {side * 0.12f, 0.43f, 0.0f}, {1.0f, 0.0f, 0.0f});
    }
    joint(1, 0, false, {0.0f, 1.12f, 0.0f}, {0.0f, 1.0f, 0.0f});
    joint(2, 1, false, {0.0f, 1.63f, 0.0f}, {0.0f, 1.0f, 0.0f});
}
} // namespace

BenchLayout MakeBenchLayout(int i_Ragdolls, int i_Boxes, int i_Triggers)
{
    BenchLayout layout;
    for (int i = 0; i < i_Ragdolls; ++i)
        AddRagdoll(layout, {-5.0f + 2.5f * static_cast<float>(i % 5), 0.0f,
                            -4.0f + 2.5f * static_cast<float>(i / 5)});
    // Rows of 20, spaced 0.8 apart for edges of 0.4, so no two boxes start overlapping. Box 21
    // goes to column 1, row 1, at height 3.
    for (int i = 0; i < i_Boxes; ++i)
    {
        PartPlan box;
        box.Shape = PartShape::Box;
        box.Size = glm::vec3(0.4f);
        box.Position = {-8.0f + 0.8f * static_cast<float>(i % 20), 3.0f + 0.5f * static_cast<float>(i % 3),
                        -6.0f + 0.8f * static_cast<float>(i / 20)};
        layout.Parts.push_back(box);
    }
    // Rows of ten. A height of 1 centred at 0.5 puts the volumes exactly on the floor, whose top
    // is at 0.
    for (int i = 0; i < i_Triggers; ++i)
        layout.Triggers.push_back(
            {{-8.0f + 1.7f * static_cast<float>(i % 10), 0.5f, -6.0f + 1.7f * static_cast<float>(i / 10)},
             {1.5f, 1.0f, 1.5f}});
    return layout;
}

} // namespace Lumo::Bench
